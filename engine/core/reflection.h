#pragma once
// Reflection for component types: fields that scene files set and Instantiate copies, methods
// callable by name. Include this in the .cpp that registers a type:
//
//   ENGINE_REGISTER(SplashScreen)
//   void SplashScreen::Reflect(engine::TypeBuilder<SplashScreen>& t) {
//       t.Field("menuAnalyticsName", &SplashScreen::menuAnalyticsName)
//        .Method("Load_Scene", &SplashScreen::Load_Scene);
//   }
//
// Field values in content: numbers, strings, booleans; vectors as arrays ([x, y, z]); colours as
// [r, g, b, a] or "#RRGGBB(AA)"; rotations as Euler degrees [x, y, z]; lists as arrays; records as
// objects; references as {"ref": "id", "path": "Child/Path", "component": "Type"} or {"asset": "path"}.
// A method argument (Variant) is a plain value or a reference to an object of the file.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component.h"
#include "engine/core/enum_values.h"
#include "engine/core/ref.h"
#include "engine/core/type_info.h"
#include "engine/core/variant.h"
#include "engine/math/math.h"

namespace engine {

class GameObject;

// Marks a field registered with it as read-only in the developer inspector:
//   t.Field("levelList", &LevelSelect::levelList, engine::ReadOnlyAttribute{})
struct ReadOnlyAttribute {};

// What a reference field wants: a GameObject, or the first component/asset that casts to its type.
struct ReferenceTarget {
    bool wantsGameObject = false;
    std::function<Object*(Object*)> cast;  // none when the object is not of the field's type
    std::type_index assetType = typeid(void);
};

// Handed to field readers by whoever reads content (scene and prefab files).
class ReadContext {
public:
    virtual ~ReadContext() = default;
    // Resolves a reference value, at once or once every object of the file exists. `assign` gets
    // none (and the miss is logged) when it cannot be resolved.
    virtual void Reference(const nlohmann::json& value, const ReferenceTarget& target,
                           std::function<void(Object*)> assign) = 0;
    // Logs a problem with the file, object path and the given text.
    virtual void Warn(const std::string& message) = 0;
};

// Handed to field copiers by Instantiate: maps an object of the original tree to its copy.
class CopyContext {
public:
    virtual ~CopyContext() = default;
    virtual Object* Map(Object* source) const = 0;
};

// The type builder, codecs and registration below are each library's own (hidden): exported, the
// types of their thousands of lambdas would fill every library's symbol table, which start-up reads
// whole. The record builder stays visible: a record's Reflect is called from any library.
template <typename T>
struct [[gnu::visibility("hidden")]] FieldCodec;

// A field's value as JSON for the developer inspector (see FieldInfo::show).
template <typename T>
struct FieldShow;

template <typename R>
class RecordBuilder;

template <typename T>
concept ReflectedRecord = requires(RecordBuilder<T>& b) { T::Reflect(b); };

// Field list of one plain record type (a struct with `static void Reflect(RecordBuilder<T>&)`).
template <typename R>
struct RecordFields {
    struct Entry {
        std::string name;
        std::function<bool(R&, const nlohmann::json&, ReadContext&)> read;
        std::function<void(const R&, R&, CopyContext&)> copy;
        std::function<nlohmann::json(const R&)> show;
    };
    static const std::vector<Entry>& Get();
};

template <typename R>
class RecordBuilder {
public:
    explicit RecordBuilder(std::vector<typename RecordFields<R>::Entry>& entries) : entries_(entries) {}
    template <typename F>
    RecordBuilder& Field(const char* name, F R::*member) {
        entries_.push_back({name,
                            [member](R& r, const nlohmann::json& j, ReadContext& c) {
                                return FieldCodec<F>::Read(j, r.*member, c);
                            },
                            [member](const R& s, R& d, CopyContext& c) { FieldCodec<F>::Copy(s.*member, d.*member, c); },
                            [member](const R& r) { return FieldShow<F>::Show(r.*member); }});
        return *this;
    }

private:
    std::vector<typename RecordFields<R>::Entry>& entries_;
};

template <typename R>
const std::vector<typename RecordFields<R>::Entry>& RecordFields<R>::Get() {
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> e;
        RecordBuilder<R> builder(e);
        R::Reflect(builder);
        return e;
    }();
    return entries;
}

namespace detail {
// Numbers of float fields and vectors beyond this are refused: no position, size or duration in
// content comes near it, and nothing downstream has to guard against infinities.
constexpr double kLargestContentFloat = 1.0e7;
// True when `value` is finite and within kLargestContentFloat; otherwise logged.
bool CheckContentFloat(double value, ReadContext& c);
// A content number for an integer field between `lowest` and `highest`; out of range is logged.
bool ReadInteger(const nlohmann::json& j, long long lowest, long long highest, long long& out, ReadContext& c);
bool ReadFloats(const nlohmann::json& j, float* out, int count, ReadContext& c);
bool ReadColor(const nlohmann::json& j, Color& out, ReadContext& c);
bool ReadRotation(const nlohmann::json& j, Quaternion& out, ReadContext& c);
// "Name (Type)" of an object an inspector shows; null for none.
nlohmann::json ObjectLabel(const Object* object);
}  // namespace detail

template <typename T>
struct [[gnu::visibility("hidden")]] FieldCodec {
    static bool Read(const nlohmann::json& j, T& out, ReadContext& c) {
        if constexpr (std::is_same_v<T, bool>) {
            if (j.is_boolean()) out = j.get<bool>();
            else if (j.is_number()) out = j.get<double>() != 0;
            else return c.Warn("expected a boolean"), false;
            return true;
        } else if constexpr (std::is_arithmetic_v<T>) {
            if (!j.is_number() && !j.is_boolean()) return c.Warn("expected a number"), false;
            if (j.is_boolean()) {
                out = T(j.get<bool>());
            } else if constexpr (std::is_integral_v<T>) {
                static_assert(sizeof(T) <= sizeof(int), "wider integer fields need a wider range check");
                long long value = 0;
                if (!detail::ReadInteger(j, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max(), value, c))
                    return false;
                out = static_cast<T>(value);
            } else {
                if (!detail::CheckContentFloat(j.get<double>(), c)) return false;
                out = static_cast<T>(j.get<double>());
            }
            return true;
        } else if constexpr (std::is_enum_v<T>) {
            if (!j.is_number_integer()) return c.Warn("expected an integer"), false;
            const long long value = j.is_number_unsigned() && j.get<unsigned long long>() > (1ull << 62)
                                        ? (1ll << 62)
                                        : j.get<long long>();
            if (!IsEnumValue<T>(value))
                return c.Warn(std::to_string(value) + " is not a value of this field; skipped"), false;
            out = static_cast<T>(value);
            return true;
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!j.is_string()) return c.Warn("expected a string"), false;
            out = j.get<std::string>();
            return true;
        } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                             std::is_same_v<T, Vector4> || std::is_same_v<T, Rect>) {
            constexpr int n = sizeof(T) / sizeof(float);
            return detail::ReadFloats(j, reinterpret_cast<float*>(&out), n, c);
        } else if constexpr (std::is_same_v<T, Vector2Int> || std::is_same_v<T, Vector3Int>) {
            float v[3] = {0, 0, 0};
            constexpr int n = sizeof(T) / sizeof(int);
            if (!detail::ReadFloats(j, v, n, c)) return false;
            int* dst = reinterpret_cast<int*>(&out);
            for (int i = 0; i < n; ++i) dst[i] = static_cast<int>(v[i]);  // within range: checked as floats
            return true;
        } else if constexpr (std::is_same_v<T, Quaternion>) {
            return detail::ReadRotation(j, out, c);
        } else if constexpr (std::is_same_v<T, Color>) {
            return detail::ReadColor(j, out, c);
        } else if constexpr (std::is_same_v<T, Variant>) {
            if (j.is_boolean()) out = j.get<bool>();
            else if (j.is_number_integer()) {
                long long value = 0;
                if (!detail::ReadInteger(j, std::numeric_limits<int>::lowest(), std::numeric_limits<int>::max(), value, c))
                    return false;
                out = static_cast<int>(value);
            } else if (j.is_number()) {
                if (!detail::CheckContentFloat(j.get<double>(), c)) return false;
                out = j.get<float>();
            }
            else if (j.is_string()) out = j.get<std::string>();
            else if (j.is_null()) out = Variant();
            else if (j.is_object() && j.contains("ref")) {
                // An object of the file: the named component, or the object itself without one.
                ReferenceTarget target;
                target.wantsGameObject = !j.contains("component");
                target.cast = [](Object* o) { return o; };
                target.assetType = typeid(Object);
                out = Variant();
                Variant* slot = &out;
                c.Reference(j, target, [slot](Object* o) { *slot = o ? Variant(o) : Variant(); });
            } else return c.Warn("expected a plain value or {\"ref\": id}"), false;
            return true;
        } else if constexpr (ReflectedRecord<T>) {
            if (!j.is_object()) return c.Warn("expected an object"), false;
            for (auto& entry : RecordFields<T>::Get()) {
                auto it = j.find(entry.name);
                if (it != j.end()) entry.read(out, *it, c);
            }
            for (auto it = j.begin(); it != j.end(); ++it) {
                bool known = false;
                for (auto& entry : RecordFields<T>::Get()) known = known || entry.name == it.key();
                if (!known) c.Warn("unknown field " + it.key());
            }
            return true;
        } else {
            static_assert(sizeof(T) == 0, "no content codec for this field type");
        }
    }

    static void Copy(const T& source, T& target, CopyContext& c) {
        if constexpr (std::is_same_v<T, Variant>) {
            // An object argument inside the copied tree points at its copy.
            target = source.IsObject() ? Variant(c.Map(source.AsObject())) : source;
        } else if constexpr (ReflectedRecord<T>) {
            target = source;
            for (auto& entry : RecordFields<T>::Get()) entry.copy(source, target, c);
        } else {
            target = source;
        }
    }
};

template <typename T>
struct [[gnu::visibility("hidden")]] FieldCodec<std::vector<T>> {
    static bool Read(const nlohmann::json& j, std::vector<T>& out, ReadContext& c) {
        if (!j.is_array()) return c.Warn("expected a list"), false;
        out.clear();
        out.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) FieldCodec<T>::Read(j[i], out[i], c);
        return true;
    }
    static void Copy(const std::vector<T>& source, std::vector<T>& target, CopyContext& c) {
        target.resize(source.size());
        for (size_t i = 0; i < source.size(); ++i) FieldCodec<T>::Copy(source[i], target[i], c);
    }
};

// References. Reading happens through the context because the target may appear later in the file;
// the vector element or record holding the Ref must stay where it is until the file is read, which
// holds because lists are sized before their elements are read.
template <typename T>
struct [[gnu::visibility("hidden")]] FieldCodec<Ref<T>> {
    static bool Read(const nlohmann::json& j, Ref<T>& out, ReadContext& c) {
        out = nullptr;
        if (j.is_null()) return true;
        ReferenceTarget target;
        target.wantsGameObject = std::is_same_v<T, GameObject>;
        target.cast = [](Object* o) -> Object* { return dynamic_cast<T*>(o); };
        target.assetType = typeid(T);
        Ref<T>* slot = &out;
        c.Reference(j, target, [slot](Object* o) { *slot = Ref<T>(dynamic_cast<T*>(o)); });
        return true;
    }
    static void Copy(const Ref<T>& source, Ref<T>& target, CopyContext& c) {
        target = Ref<T>(dynamic_cast<T*>(c.Map(source.Get())));
    }
};

template <typename T>
struct FieldShow {
    static nlohmann::json Show(const T& value) {
        if constexpr (std::is_arithmetic_v<T>) {
            return value;
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<long long>(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                             std::is_same_v<T, Vector4> || std::is_same_v<T, Rect>) {
            const float* v = reinterpret_cast<const float*>(&value);
            return std::vector<float>(v, v + sizeof(T) / sizeof(float));
        } else if constexpr (std::is_same_v<T, Vector2Int> || std::is_same_v<T, Vector3Int>) {
            const int* v = reinterpret_cast<const int*>(&value);
            return std::vector<int>(v, v + sizeof(T) / sizeof(int));
        } else if constexpr (std::is_same_v<T, Quaternion>) {
            Vector3 e = value.EulerAngles();
            return std::vector<float>{e.x, e.y, e.z};
        } else if constexpr (std::is_same_v<T, Color>) {
            return std::vector<float>{value.r, value.g, value.b, value.a};
        } else if constexpr (std::is_same_v<T, Variant>) {
            if (value.IsBool()) return value.AsBool();
            if (value.IsInt()) return value.AsInt();
            if (value.IsFloat()) return value.AsFloat();
            if (value.IsString()) return value.AsString();
            if (value.IsObject()) return detail::ObjectLabel(value.AsObject());
            return nullptr;
        } else if constexpr (ReflectedRecord<T>) {
            nlohmann::json fields = nlohmann::json::object();
            for (auto& entry : RecordFields<T>::Get()) fields[entry.name] = entry.show(value);
            return fields;
        } else {
            return "(not shown)";
        }
    }
};

template <typename T>
struct FieldShow<std::vector<T>> {
    static nlohmann::json Show(const std::vector<T>& values) {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& value : values) list.push_back(FieldShow<T>::Show(value));
        return list;
    }
};

template <typename T>
struct FieldShow<Ref<T>> {
    static nlohmann::json Show(const Ref<T>& value) { return detail::ObjectLabel(value.Get()); }
};

namespace detail {

template <typename A>
std::decay_t<A> FromVariant(const Variant& v) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, Variant>) return v;
    else if constexpr (std::is_same_v<D, bool>) return v.AsBool();
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) return static_cast<D>(v.AsInt());
    else if constexpr (std::is_floating_point_v<D>) return static_cast<D>(v.AsFloat());
    else if constexpr (std::is_same_v<D, std::string>) return v.AsString();
    else if constexpr (std::is_pointer_v<D>) return v.template AsObject<std::remove_pointer_t<D>>();
    else {
        const D* record = v.template AsRecord<D>();
        return record ? *record : D{};
    }
}

template <typename T>
void StartIfRoutine(T& target, Routine routine) {
    if constexpr (std::is_base_of_v<Behaviour, T>) target.StartCoroutine(std::move(routine));
}

}  // namespace detail

// Registration code runs once, at start-up: it is all marked cold (as is each type's Reflect and
// StaticType), so the compiler puts it apart from the code that runs later and the linker lays it
// out together. Spread among each file's code, start-up would page in every library whole.
template <typename T>
class [[gnu::visibility("hidden")]] TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <typename C, typename F>
    [[gnu::cold]] TypeBuilder& Field(const char* name, F C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        info_.fields.push_back(
            {name,
             [member](Object& o, const nlohmann::json& j, ReadContext& c) {
                 return FieldCodec<F>::Read(j, static_cast<T&>(o).*member, c);
             },
             [member](const Object& s, Object& d, CopyContext& c) {
                 FieldCodec<F>::Copy(static_cast<const T&>(s).*member, static_cast<T&>(d).*member, c);
             },
             [member](const Object& o) { return FieldShow<F>::Show(static_cast<const T&>(o).*member).dump(); }});
        return *this;
    }

    // A field the component computes itself: content may still give it, the inspector only shows it.
    template <typename C, typename F>
    [[gnu::cold]] TypeBuilder& Field(const char* name, F C::*member, ReadOnlyAttribute) {
        Field(name, member);
        info_.fields.back().readOnly = true;
        return *this;
    }

    template <typename C, typename R, typename... A>
    [[gnu::cold]] TypeBuilder& Method(const char* name, R (C::*method)(A...)) {
        static_assert(std::is_base_of_v<C, T> && sizeof...(A) <= 1, "methods take no argument or one");
        MethodInfo info{name, sizeof...(A) == 1, nullptr};
        info.invoke = [method](Object& o, const Variant& v) {
            T& target = static_cast<T&>(o);
            if constexpr (std::is_same_v<R, Routine>) {
                if constexpr (sizeof...(A) == 0) detail::StartIfRoutine(target, (target.*method)());
                else detail::StartIfRoutine(target, (target.*method)(detail::FromVariant<A...>(v)));
            } else {
                if constexpr (sizeof...(A) == 0) (target.*method)();
                else (target.*method)(detail::FromVariant<A...>(v));
            }
        };
        info_.methods[name] = std::move(info);
        return *this;
    }

    // A method given as a callable taking (T&, const Variant&).
    [[gnu::cold]] TypeBuilder& Method(const char* name, std::function<void(T&, const Variant&)> call) {
        info_.methods[name] = MethodInfo{name, true, [call](Object& o, const Variant& v) { call(static_cast<T&>(o), v); }};
        return *this;
    }

private:
    TypeInfo& info_;
};

namespace detail {

template <typename T>
[[gnu::cold, gnu::visibility("hidden")]] const TypeInfo* RegisterType(const char* name) {
    static_assert(std::is_base_of_v<typename T::Base, T>, "the registered base must be a base class");
    TypeInfo& info = TypeRegistry::Register(name);
    if (info.isInstance) {
        // Two classes under one name would share a type id, and the look-ups would mistake one
        // for the other.
        std::fprintf(stderr, "Two component classes are registered as '%s'\n", name);
        std::abort();
    }
    info.base = T::Base::StaticType();
    info.isInstance = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        info.factory = [] { return std::unique_ptr<Component>(new T()); };
    using Plain = void (Component::*)();
    info.callbacks = (std::is_same_v<decltype(&T::FixedUpdate), Plain> ? 0u : kCallsFixedUpdate) |
                     (std::is_same_v<decltype(&T::Update), Plain> ? 0u : kCallsUpdate) |
                     (std::is_same_v<decltype(&T::LateUpdate), Plain> ? 0u : kCallsLateUpdate) |
                     (std::is_same_v<decltype(&T::OnGUI), Plain> ? 0u : kCallsOnGUI);
    TypeBuilder<T> builder(info);
    T::Reflect(builder);
    return &info;
}

}  // namespace detail
}  // namespace engine

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)

// Registers a component type under `Name` (the name content files use). StaticType is cold too:
// start-up calls each one, later calls are few and cheap.
#define ENGINE_REGISTER_AS(Type, Name)                                                               \
    [[gnu::cold]] const ::engine::TypeInfo* Type::StaticType() {                                     \
        static const ::engine::TypeInfo* info = ::engine::detail::RegisterType<Type>(Name);          \
        return info;                                                                                 \
    }                                                                                                \
    namespace {                                                                                      \
    [[maybe_unused]] const ::engine::TypeInfo* const ENGINE_CONCAT(kRegistered, __LINE__) = Type::StaticType(); \
    }

#define ENGINE_REGISTER(Type) ENGINE_REGISTER_AS(Type, #Type)
