/*
 * Builds class members from one list macro that is expanded several times with different
 * callbacks. The list calls one callback for each kind of member, so declarations, storage and
 * accessor tables all follow the same entries. Callbacks are matched by position, and their order
 * here must agree with the parameters of the list. A class that declares stored properties must
 * also expand QM_DECLARE_STORAGE, because the accessors refer to the stored_ members.
 */
#pragma once
// Declarations from a member list inside a model class: public fields with their values after construction, and each
// property as a getter `name()` and a setter `name(value)`. STORED properties keep their value in `stored_name`.

#define QM_DECLARE_FIELD(name, T, init) ModelType<mt::T> name = init;
// Takes no initial value and starts out empty.
#define QM_DECLARE_NULLABLE(name, T) std::optional<ModelType<mt::T>> name;
// One value shared by all objects of the class; inline lets it be defined in the header.
#define QM_DECLARE_STATIC(name, T) static inline ModelType<mt::T> name = {};
#define QM_DECLARE_FIELDS(LIST) LIST(QM_DECLARE_FIELD, QM_DECLARE_NULLABLE, QM_DECLARE_STATIC)

#define QM_DECLARE_GET(prefix, name, T) prefix ModelType<mt::T> name() const;
#define QM_DECLARE_SET(prefix, name, T) prefix void name(ModelType<mt::T> value);
#define QM_DECLARE_ACCESS_RW(prefix, name, T) QM_DECLARE_GET(prefix, name, T) QM_DECLARE_SET(prefix, name, T)
#define QM_DECLARE_ACCESS_RO(prefix, name, T) QM_DECLARE_GET(prefix, name, T)
#define QM_DECLARE_ACCESS_WO(prefix, name, T) QM_DECLARE_SET(prefix, name, T)

#define QM_DECLARE_ABSTRACT(name, T)                                                                                   \
    virtual ModelType<mt::T> name() const = 0;                                                                         \
    virtual void name(ModelType<mt::T> value) = 0;
// Virtual although it has storage, so a variant can still override either accessor.
#define QM_DECLARE_STORED(name, T)                                                                                     \
    virtual ModelType<mt::T> name() const {                                                                            \
        return stored_##name;                                                                                          \
    }                                                                                                                  \
    virtual void name(ModelType<mt::T> value) {                                                                        \
        stored_##name = value;                                                                                         \
    }
// The access word is pasted into a macro name and must be RW, RO or WO; RO, for instance, declares
// just the getter.
#define QM_DECLARE_VIRTUAL(name, T, access) QM_DECLARE_ACCESS_##access(virtual, name, T)
// Has no storage and calls the target's accessors, so an override of the target also changes the
// alias.
#define QM_DECLARE_ALIAS(name, T, target)                                                                              \
    ModelType<mt::T> name() const {                                                                                    \
        return target();                                                                                               \
    }                                                                                                                  \
    void name(ModelType<mt::T> value) {                                                                                \
        target(value);                                                                                                 \
    }
// The empty first argument leaves out `virtual`.
#define QM_DECLARE_COMPUTED(name, T, access) QM_DECLARE_ACCESS_##access(, name, T)
#define QM_DECLARE_PROPERTIES(LIST)                                                                                    \
    LIST(QM_DECLARE_ABSTRACT, QM_DECLARE_STORED, QM_DECLARE_VIRTUAL, QM_DECLARE_ALIAS, QM_DECLARE_COMPUTED)

// Accepts any number of arguments, since the kinds it silences pass different ones.
#define QM_NO_STORAGE(...)
#define QM_STORED_STORAGE(name, T) ModelType<mt::T> stored_##name = {};
#define QM_DECLARE_STORAGE(LIST) LIST(QM_NO_STORAGE, QM_STORED_STORAGE, QM_NO_STORAGE, QM_NO_STORAGE, QM_NO_STORAGE)

// The accessor tables, in list order (see ModelValueConvert.h).
#define QM_ACCESS_ABSTRACT(C, name, T) QM_ACCESS_PROPERTY_RW(C, name, T)
#define QM_ACCESS_VIRTUAL(C, name, T, access) QM_ACCESS_PROPERTY_##access(C, name, T)
// Drops the target: access goes through the alias's own getter and setter.
#define QM_ACCESS_ALIAS(C, name, T, target) QM_ACCESS_PROPERTY_RW(C, name, T)
