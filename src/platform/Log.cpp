#include "platform/Log.h"

Q_LOGGING_CATEGORY(logApp, "quillmere.app", QtInfoMsg)
Q_LOGGING_CATEGORY(logRoutines, "quillmere.routines", QtInfoMsg)
Q_LOGGING_CATEGORY(logWindows, "quillmere.windows", QtInfoMsg)
Q_LOGGING_CATEGORY(logFiles, "quillmere.files", QtInfoMsg)
Q_LOGGING_CATEGORY(logNet, "quillmere.net", QtInfoMsg)
Q_LOGGING_CATEGORY(logAudio, "quillmere.audio", QtInfoMsg)
Q_LOGGING_CATEGORY(logText, "quillmere.text", QtInfoMsg)
Q_LOGGING_CATEGORY(logDocument, "quillmere.document", QtInfoMsg)
Q_LOGGING_CATEGORY(logEvents, "quillmere.events", QtInfoMsg)
Q_LOGGING_CATEGORY(logAccount, "quillmere.account", QtInfoMsg)
Q_LOGGING_CATEGORY(logModel, "quillmere.model", QtInfoMsg)
