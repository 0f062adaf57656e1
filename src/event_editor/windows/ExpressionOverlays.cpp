#include "event_editor/windows/BlockListEditor.h"

void BlockListEditor::OpenExpressionOverlay(bool, const EventNode&, const QString&, Place, ApplyFunc) {}
