/*
 * Maps the car's saved names to its members in load order, so that RecordLoader can fill plain
 * values, linked records and lists in one pass.
 */
#include "framework/data/car_record.h"

#include "framework/data/record_loader.h"

template <typename Visitor>
void CarRecord::VisitFields(Visitor& visit) {
    // A new field needs its own line here; without it the setter would save a value that loading
    // never visits.
    visit(kIsunlcok, isunlcok);
    visit(kMoney, money);
    visit(kNowLanLevel, nowLanLevel);
    visit(kNowLevel, nowLevel);
    visit(kUpDateMoney, upDateMoney);
    visit(kSpeed, speed);
    visit(kHandl, handl);
    visit(kSpeedAdd, speedAdd);
    visit(kHandlAdd, handlAdd);
    visit(kIcon, icon);
    visit(kToshow, toshow);
    visit(kFullUpdatekey, fullUpdatekey);
    // From here on the members are shared records, then vectors of them, so a visitor must accept
    // those types too.
    visit(kUnlockType, unlockType);
    visit(kOldpaint, oldpaint);
    visit(kOldwheel, oldwheel);
    visit(kNowpaint, nowpaint);
    visit(kNowwheel, nowwheel);
    visit(kPaint_list, paint_list);
    visit(kWheel_list, wheel_list);
    visit(kBorad_list, borad_list);
}

void CarRecord::LoadFromDict(const std::string& dataKey, const engine::DataItem* dict) {
    RecordLoader::FromDict(*this, dataKey, dict);
}

void CarRecord::LoadFromSavedData(const std::string& dataKey) {
    RecordLoader::FromSaved(*this, dataKey);
}
