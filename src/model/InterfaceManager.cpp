/*
 * Gives the model's view classes bodies to link against without drawing or playing anything. Apart
 * from TimedObject::SetTime, which is empty, each body passes its own class and method name to
 * Placeholder and touches neither its arguments nor any member. Where a result is required, the
 * statement after that call supplies an empty one: a null pointer, an empty container or a default
 * value. No state passes between the methods, so no order of calls is needed among them.
 */
#include "model/InterfaceManager.h"
#include "model/ModelHost.h"

// Both arguments are dropped: timer and OnTimerFinish keep their values, and the callback is
// neither stored nor called.
void TimedObject::SetTime(float, const std::function<void(TimedObject&)>&) {}

QList<QByteArray> InfectionParticleSystem::SerializeInfectionTexture() {
    Placeholder("InfectionParticleSystem.SerializeInfectionTexture");
    // The empty list satisfies the return type and holds no texture data.
    return {};
}
void InfectionParticleSystem::UnserializeInfectionTexture(const QList<QByteArray>&) {
    Placeholder("InfectionParticleSystem.UnserializeInfectionTexture");
}
void InfectionParticleSystem::UpdateSystem(LocalDisease*) {
    Placeholder("InfectionParticleSystem.UpdateSystem");
}
// Reports the same name as the overload without an iteration limit, so the reported text does not
// tell which of the two was called.
void InfectionParticleSystem::UpdateSystem(LocalDisease*, int) {
    Placeholder("InfectionParticleSystem.UpdateSystem");
}

DiseaseTrailParticles* DiseaseTrailParticles::instance() {
    Placeholder("DiseaseTrailParticles.instance");
    // A null result, so code that uses the pointer must be ready for it.
    return nullptr;
}
QList<QByteArray> DiseaseTrailParticles::SerializeInfectionTexture() {
    Placeholder("DiseaseTrailParticles.SerializeInfectionTexture");
    return {};
}
void DiseaseTrailParticles::UnserializeInfectionTexture(const QList<QByteArray>&) {
    Placeholder("DiseaseTrailParticles.UnserializeInfectionTexture");
}

InfectionParticleSystem* CountryView::GetInfectionSystem(bool) {
    Placeholder("CountryView.GetInfectionSystem");
    return nullptr;
}
void CountryView::AddSpreadWave(Vec3, int) {
    Placeholder("CountryView.AddSpreadWave");
}
Vec3 CountryView::GetRandomPositionInsideCountry() {
    Placeholder("CountryView.GetRandomPositionInsideCountry");
    // A value-initialised Vec3, not a point that belongs to a country.
    return {};
}
void CountryView::NukeStrikeEffect(Vec3, bool) {
    Placeholder("CountryView.NukeStrikeEffect");
}

// A function here, while CHUDScreen, Camera_Zoom and CSoundManager expose instance as a static
// pointer; callers need the parentheses.
CInterfaceManager* CInterfaceManager::instance() {
    Placeholder("CInterfaceManager.instance");
    return nullptr;
}
QHash<QString, int> CInterfaceManager::mCountryMap() {
    Placeholder("CInterfaceManager.mCountryMap");
    // The map is returned by value, so a caller gets its own empty copy and changes to it reach
    // nothing else.
    return {};
}
CountryView* CInterfaceManager::GetCountryView(const QString&) {
    Placeholder("CInterfaceManager.GetCountryView");
    // The id is not looked at, so the result is null for known and unknown countries alike.
    return nullptr;
}
void CInterfaceManager::Cleanup() {
    Placeholder("CInterfaceManager.Cleanup");
}
void CInterfaceManager::IntialiseCountryViews() {
    Placeholder("CInterfaceManager.IntialiseCountryViews");
}
QImage CInterfaceManager::GetWorldScreenshot() {
    Placeholder("CInterfaceManager.GetWorldScreenshot");
    // A default-constructed QImage is a null image; isNull() tells it apart from a real picture.
    return {};
}
void CInterfaceManager::Initialise() {
    Placeholder("CInterfaceManager.Initialise");
}
void CInterfaceManager::SetupGameHUD(bool) {
    Placeholder("CInterfaceManager.SetupGameHUD");
}
void CInterfaceManager::AddArchiveNews(const QList<std::shared_ptr<NewsItem>>&) {
    Placeholder("CInterfaceManager.AddArchiveNews");
}
void CInterfaceManager::EndGame(bool, Disease*, const QString&, const QString&) {
    Placeholder("CInterfaceManager.EndGame");
}
void CInterfaceManager::SpawnVehicle(Vehicle*) {
    Placeholder("CInterfaceManager.SpawnVehicle");
}
// The list arrives by const reference and is not copied, so ownership of the vehicles stays with
// the caller.
void CInterfaceManager::SpawnVehicles(const QList<std::shared_ptr<Vehicle>>&) {
    Placeholder("CInterfaceManager.SpawnVehicles");
}
void CInterfaceManager::SpawnBonuses(const QList<std::shared_ptr<BonusIcon>>&) {
    Placeholder("CInterfaceManager.SpawnBonuses");
}
void CInterfaceManager::QueuePopups(const QList<std::shared_ptr<PopupMessage>>&) {
    Placeholder("CInterfaceManager.QueuePopups");
}
void CInterfaceManager::AddNews(const QList<std::shared_ptr<NewsItem>>&) {
    Placeholder("CInterfaceManager.AddNews");
}
void CInterfaceManager::SpawnForts(const QList<Country*>&) {
    Placeholder("CInterfaceManager.SpawnForts");
}
void CInterfaceManager::DestroyForts(const QList<Country*>&) {
    Placeholder("CInterfaceManager.DestroyForts");
}
void CInterfaceManager::UpdateInterface() {
    Placeholder("CInterfaceManager.UpdateInterface");
}
void CInterfaceManager::PostEventUpdate() {
    Placeholder("CInterfaceManager.PostEventUpdate");
}
void CInterfaceManager::ShowAchievement(EAchievement) {
    Placeholder("CInterfaceManager.ShowAchievement");
}
// The pointer is not dereferenced in this or the other bonus methods, so a null bonus takes the
// same path as a real one.
void CInterfaceManager::ClickBonus(BonusIcon*) {
    Placeholder("CInterfaceManager.ClickBonus");
}
void CInterfaceManager::ForceClickBonus(BonusIcon*) {
    Placeholder("CInterfaceManager.ForceClickBonus");
}
void CInterfaceManager::StartHideBonus(BonusIcon*) {
    Placeholder("CInterfaceManager.StartHideBonus");
}
void CInterfaceManager::HideBonus(BonusIcon*) {
    Placeholder("CInterfaceManager.HideBonus");
}
void CInterfaceManager::PopBonus(BonusIcon*) {
    Placeholder("CInterfaceManager.PopBonus");
}
void CInterfaceManager::SetGrevikDisplay(std::int64_t, Vec3) {
    Placeholder("CInterfaceManager.SetGrevikDisplay");
}
void CInterfaceManager::DestroyNexus(Country*) {
    Placeholder("CInterfaceManager.DestroyNexus");
}
void CInterfaceManager::SetNexusFound(Country*) {
    Placeholder("CInterfaceManager.SetNexusFound");
}

// The static instance pointer starts as null, so a caller going through it must check it first.
void CSoundManager::PlaySFX(const QString&) {
    Placeholder("CSoundManager.PlaySFX");
}
