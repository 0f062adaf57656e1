import QtQuick
import Quillmere

TestRow {
    width: 200
    height: 40
}
