/*
 * Holds only the QML_TYPE line for DebugScrollRect, whose methods are all inline.
 */
#include "shell/debug/DebugScrollRect.h"

#include "platform/QmlType.h"

QML_TYPE(DebugScrollRect)
