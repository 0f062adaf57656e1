#pragma once
#include <QtQml/qqml.h>

/// Makes a C++ class usable as the root or an element of a template, as module "Quillmere", when its library loads.
/// Put it in the class's .cpp file, at namespace scope.
#define QML_TYPE(Class)                                                                                                \
    [[maybe_unused]] static const int Class##QmlTypeId = qmlRegisterType<Class>("Quillmere", 1, 0, #Class);

/// A property that every template of the class must set, as `messageLbl: box.message`. A template that forgets one
/// fails to load, naming the property.
#define TEMPLATE_FIELD(Type, name)                                                                                     \
    Q_PROPERTY(Type* name MEMBER name REQUIRED)                                                                        \
protected:                                                                                                             \
    Type* name = nullptr;                                                                                              \
                                                                                                                       \
private:
