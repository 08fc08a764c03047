/*
 * Converts JSON content into the numbers, vectors, colours and rotations of reflected fields, and
 * labels objects for the inspector. A reader that refuses a value warns through the ReadContext
 * and returns false, so the caller can skip it and go on. Colours and rotations that are not
 * special forms pass through ReadFloats, which checks each component with CheckContentFloat.
 */
#include "engine/core/reflection.h"

#include <cmath>
#include <sstream>
#include <string>

namespace engine::detail {

nlohmann::json ObjectLabel(const Object* object) {
    if (!object) return nullptr;
    const auto* component = dynamic_cast<const Component*>(object);
    const std::string& name = component ? component->Name() : object->Name();
    const TypeInfo* type = object->GetType();
    return type ? name + " (" + type->name + ")" : name;
}

bool CheckContentFloat(double value, ReadContext& c) {
    if (std::isfinite(value) && std::fabs(value) <= kLargestContentFloat) return true;
    std::ostringstream text;
    text << value << " is out of range (at most " << kLargestContentFloat << " either way); skipped";
    c.Warn(text.str());
    return false;
}

bool ReadInteger(const nlohmann::json& j, long long lowest, long long highest, long long& out, ReadContext& c) {
    bool inRange = false;
    // Unsigned numbers also count as integers, so they are tested first: read as signed,
    // 18446744073709551615 would become -1 and pass the range check.
    if (j.is_number_unsigned()) {
        inRange = j.get<unsigned long long>() <= static_cast<unsigned long long>(highest);
        if (inRange) out = static_cast<long long>(j.get<unsigned long long>());
    } else if (j.is_number_integer()) {
        out = j.get<long long>();
        inRange = out >= lowest && out <= highest;
    } else if (j.is_number()) {
        // Whole part of a fraction, as before; only numbers that fit are converted.
        double value = j.get<double>();
        // The cast drops the fraction, so the open bounds lie one further out: for 0 to 255, 255.9
        // gives 255 and -0.5 gives 0, but 256.0 is refused. NaN fails both comparisons.
        inRange = value > static_cast<double>(lowest) - 1.0 && value < static_cast<double>(highest) + 1.0;
        if (inRange) out = static_cast<long long>(value);
    }
    if (inRange) return true;
    c.Warn(j.dump() + " is out of range for a whole number (" + std::to_string(lowest) + " to " +
           std::to_string(highest) + "); skipped");
    return false;
}

bool ReadFloats(const nlohmann::json& j, float* out, int count, ReadContext& c) {
    // Every number is checked before any is stored, so a refused vector leaves the field as it was.
    float read[4] = {out[0], count > 1 ? out[1] : 0, count > 2 ? out[2] : 0, count > 3 ? out[3] : 0};
    auto take = [&](int i, const nlohmann::json& number) {
        // Checked as a double, before narrowing to float could turn a huge number into infinity.
        if (!CheckContentFloat(number.get<double>(), c)) return false;
        read[i] = number.get<float>();
        return true;
    };
    auto store = [&] {
        for (int i = 0; i < count; ++i) out[i] = read[i];
        return true;
    };
    if (j.is_array()) {
        if (static_cast<int>(j.size()) > count) c.Warn("too many components in a vector");
        // A short list leaves the remaining components as they were; a long one is read up to
        // `count`.
        for (int i = 0; i < count && i < static_cast<int>(j.size()); ++i) {
            if (!j[i].is_number()) return c.Warn("expected numbers in a vector"), false;
            if (!take(i, j[i])) return false;
        }
        return store();
    }
    if (j.is_object()) {
        // All three spellings are tried, and absent names keep their value: {"y": 2} on (1, 5, 3)
        // gives (1, 2, 3). With four components, "width" is the third.
        static const char* kNames[4][4] = {{"x", "y", "z", "w"}, {"r", "g", "b", "a"}, {"x", "y", "width", "height"}};
        for (auto& names : kNames)
            for (int i = 0; i < count; ++i)
                if (names[i] && j.contains(names[i]) && j[names[i]].is_number() && !take(i, j[names[i]])) return false;
        return store();
    }
    if (count == 1 && j.is_number()) return take(0, j) && store();
    c.Warn("expected a list of numbers");
    return false;
}

bool ReadColor(const nlohmann::json& j, Color& out, ReadContext& c) {
    if (j.is_string()) {
        if (Color::TryParseHtml(j.get<std::string>(), out)) return true;
        return c.Warn("malformed colour " + j.get<std::string>()), false;
    }
    // ReadFloats keeps components that are not given, so [1, 0, 0] becomes opaque red.
    out.a = 1;
    return ReadFloats(j, &out.r, 4, c);
}

bool ReadRotation(const nlohmann::json& j, Quaternion& out, ReadContext& c) {
    // Exactly four numbers are the quaternion's own components; any other form is read as Euler
    // angles.
    if (j.is_array() && j.size() == 4) return ReadFloats(j, &out.x, 4, c);
    Vector3 euler;
    if (!ReadFloats(j, &euler.x, 3, c)) return false;
    out = Quaternion::Euler(euler);
    return true;
}

}  // namespace engine::detail
