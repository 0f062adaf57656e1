import QtQuick
import Quillmere

AlertWindow {
}
