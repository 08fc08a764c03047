#pragma once
#include <memory>

class UnlockTypeRecord;

// One-field views of records, through which generic code (the unlock panels and offers) reads and
// writes the same field of records of different schemas. Setters save like the records' own.

class IRecordPropertyIsunlcok {
public:
    virtual ~IRecordPropertyIsunlcok() = default;
    virtual bool GetIsunlcok() const = 0;
    virtual void SetIsunlcok(bool value) = 0;
};

class IRecordPropertyMoney {
public:
    virtual ~IRecordPropertyMoney() = default;
    virtual int GetMoney() const = 0;
    virtual void SetMoney(int value) = 0;
};

class IRecordPropertyUnlockType {
public:
    virtual ~IRecordPropertyUnlockType() = default;
    virtual std::shared_ptr<UnlockTypeRecord> GetUnlockType() const = 0;
    virtual void SetUnlockType(std::shared_ptr<UnlockTypeRecord> value) = 0;
};
