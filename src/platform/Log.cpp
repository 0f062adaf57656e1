#include "platform/Log.h"

// Only warnings show unless asked for, as with QT_LOGGING_RULES="quillmere.*.info=true".

Q_LOGGING_CATEGORY(logApp, "quillmere.app", QtWarningMsg)
Q_LOGGING_CATEGORY(logRoutines, "quillmere.routines", QtWarningMsg)
Q_LOGGING_CATEGORY(logWindows, "quillmere.windows", QtWarningMsg)
Q_LOGGING_CATEGORY(logFiles, "quillmere.files", QtWarningMsg)
Q_LOGGING_CATEGORY(logNet, "quillmere.net", QtWarningMsg)
Q_LOGGING_CATEGORY(logAudio, "quillmere.audio", QtWarningMsg)
Q_LOGGING_CATEGORY(logText, "quillmere.text", QtWarningMsg)
Q_LOGGING_CATEGORY(logDocument, "quillmere.document", QtWarningMsg)
Q_LOGGING_CATEGORY(logEvents, "quillmere.events", QtWarningMsg)
Q_LOGGING_CATEGORY(logAccount, "quillmere.account", QtWarningMsg)
Q_LOGGING_CATEGORY(logModel, "quillmere.model", QtWarningMsg)
