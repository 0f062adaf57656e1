import QtQuick
import Quillmere

PublishedScenarioInfoWindow {
    id: root

    ScenarioInfoBody {
        window: root
    }
}
