import QtQuick
import Quillmere

UIScenarioEditor_EventItem {
    id: item

    mainBtn: row
    width: parent ? parent.width : 0
    height: row.implicitHeight

    ListRow {
        id: row

        anchors.fill: parent
    }
}
