/*
 * Sound settings are checked on audio sources in a launched game. The tests register sources with
 * the static AudioManager or start music through it, change volume or mute, and let time pass for
 * the fade. What counts is the audible result, for which a muted source has volume 0.
 */
#include "foundation/AudioManager.h"
#include "foundation/SfxController.h"
#include "foundation/save/SystemUserData.h"
#include "support/GameTest.h"

namespace Vellmor::Testing {
namespace {

using Core::AudioManager;

class Volumes : public GameTest {
protected:
    Volumes() { Launch(); }

    static AudioSource& NewSource() {
        auto& source = Node::Create("Source").Add<AudioSource>();
        source.clip = Sound::Load("Audio/Sfx/Victory");
        return source;
    }
    static float Heard(const AudioSource& source) { return source.IsMuted() ? 0 : source.Volume(); }
};

TEST_F(Volumes, MutingSilencesEverythingAndLosesNoSetting) {
    AudioSource &early = NewSource(), &late = NewSource(), &removed = NewSource(), &music = NewSource();
    for (AudioSource* source : {&early, &removed, static_cast<AudioSource*>(nullptr)}) AudioManager::AddSfx(source);
    // A removed source must keep its 0.6 through the change to 0.3 that follows.
    AudioManager::RemoveSfx(&removed);
    AudioManager::SetSoundVolume(0.3f);
    EXPECT_EQ(Heard(removed), 0.6f);

    AudioManager::Mute(true);
    // The second call must not store the silence of the first as the player's setting, or 0.3
    // would be lost.
    AudioManager::Mute(true);
    // A source that joins during the mute is silent too, and gets the 0.3 once the mute ends.
    AudioManager::AddSfx(&late);
    AudioManager::PlayBgm(music);
    Wait(2.1);
    EXPECT_EQ(Heard(early) + Heard(late) + Heard(music) + AudioManager::SoundVolume(), 0);
    EXPECT_EQ(Core::SystemUserData::SfxVolume(), 0.3f);

    AudioManager::Mute(false);
    EXPECT_THAT((std::array{Heard(early), Heard(late), Heard(music)}), testing::ElementsAre(0.3f, 0.3f, 0.6f));
}

TEST_F(Volumes, StageMusicFadesInToTheVolumeThatIsSetMeanwhile) {
    AudioSource& music = NewSource();
    AudioManager::PlayBgm(music);
    Wait(0.5);
    // After half a second the music has to be under half of its 0.6; the new target then replaces
    // the old one in the middle of the fade.
    EXPECT_TRUE(music.Volume() > 0 && music.Volume() < 0.3f);
    AudioManager::SetBgmVolume(0.2f);
    Wait(1.6);
    EXPECT_FLOAT_EQ(music.Volume(), 0.2f);
}

TEST_F(Volumes, AClickIsHeardEvenFromAButtonThatClosesItsWindow) {
    Tap("TitlePageUiController.creditsBtn");
    AudioSource& interface = At("/View Root").Need<AudioSource>();
    // The sound of the opening tap is stopped, so that what plays later can only come from the
    // closing tap.
    interface.Stop();
    Tap("TitlePageUiController.creditsPanel/Panel/Button");
    EXPECT_TRUE(interface.IsPlaying());
    EXPECT_EQ(interface.Volume(), 0.6f);
}

TEST_F(Volumes, ACopyOutlivesItsSourceAndThenRemovesItself) {
    AudioSource& source = NewSource();
    // The length is read first, because the source goes away with its node.
    const float length = source.clip.Length();
    source.GetNode().Add<Controllers::UI::UiButtonSfxController>().PlayFromAudioManager(length);
    source.GetNode().Destroy();
    Wait(0.25);
    // A position near 0.25 shows that the copy played on through the destruction and did not start
    // again.
    EXPECT_NEAR(At("/Sound").Need<AudioSource>().PlayPosition(), 0.25f, 0.02f);
    Wait(length);
    EXPECT_EQ(Scene::Find("Sound"), nullptr);
}

} // namespace
} // namespace Vellmor::Testing
