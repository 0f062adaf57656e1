import QtQuick
import Quillmere

OtherScreen {
    ScreenFrame {
        titleText: "Another screen"
    }
}
