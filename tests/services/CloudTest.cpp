#include "foundation/Host.h"
#include "foundation/save/UserData.h"
#include "foundation/save/UserDataManager.h"
#include "services/LeanCloudManager.h"
#include "support/GameTest.h"

namespace Vellmor::Testing {
namespace {

using enum UserData::CloudSaveCallBackType;
using Managers::LeanCloudManager;
using testing::ElementsAre;

class CloudTest : public GameTest {
protected:
    void SetUp() override { Launch(); }

    // Returns the outcomes in the order they were reported. Half a second lets the calls finish,
    // and ElementsAre then also fails on an outcome too many.
    std::vector<UserData::CloudSaveCallBackType> Run(void (*flow)()) {
        std::vector<UserData::CloudSaveCallBackType> results;
        const Object listener;
        UserData::cloudSaveCallBack.Add(&listener, [&](auto result) { results.push_back(result); });
        flow();
        Wait(0.5);
        return results;
    }
    // Polls the host until the call is done, without moving the game on by a Wait.
    static std::optional<CloudObject> Finish(const CloudCall& call) {
        while (!call.done()) Host::Get().Poll();
        return call.result();
    }
    static std::string Store(const std::string& uid, const std::string& data) {
        // Sent without an object id; the one that the cloud gives it is returned.
        CloudObject object{.fields = {{"uid", uid}, {"data", data}}};
        return Finish(Host::Get().Cloud().Save("VellmorUserData", object))->objectId;
    }
};

TEST_F(CloudTest, FlowsReportEachOutcomeAndKeepTheirCooldowns) {
    EXPECT_THAT(Run(UserData::CloudLoad), ElementsAre(Loading, SavedataNotInCloud));
    EXPECT_THAT(Run(UserData::CloudSave), ElementsAre(Saving, SaveFailed)) << "there is no game to upload";
    UserDataManager::NewData();
    // Succeeds straight after a failed upload, so a failure starts no cooldown.
    EXPECT_THAT(Run(UserData::CloudSave), ElementsAre(Saving, SaveSucceed));
    const std::string id = LeanCloudManager::GetObjectId();
    driver->Background(59 * 60);
    EXPECT_THAT(Run(UserData::CloudSave), ElementsAre(SaveCdTimeNow));
    // 59 and 2 minutes make 61 since the upload, which is past its cooldown.
    driver->Background(2 * 60);
    UserData::data().Save("shared", 1);
    EXPECT_THAT(Run(UserData::CloudSave), ElementsAre(Saving, SaveSucceed));
    EXPECT_EQ(LeanCloudManager::GetObjectId(), id);

    UserData::data().Save("shared", 2);
    UserData::data().Save("local", 3);
    EXPECT_THAT(Run(UserData::CloudLoad), ElementsAre(Loading, LoadSucceed));
    EXPECT_THAT(Run(UserData::CloudLoad), ElementsAre(LoadCdTimeNow));
    // The load has left the local value alone. After the reload "shared" is the uploaded 1 again,
    // while "local", which the cloud copy lacks, keeps its 3: the copy is merged in, not put in
    // place of the save.
    EXPECT_EQ(UserData::data().Load("shared", 0), 2);
    UserData::CloudReload();
    Launch();
    EXPECT_EQ(UserData::data().Load("shared", 0), 1);
    EXPECT_EQ(UserData::data().Load("local", 0), 3);
}

TEST_F(CloudTest, ABadCopyChangesNoKey) {
    // Text that does not decode, JSON cut short, an array instead of an object, and an object
    // whose version is refused. In the last, the readable "gold" must not be taken either.
    for (const std::string& copy : {std::string("not Base64!"), ToBase64(R"({"gold": 1, "ver)"), ToBase64("[1]"),
                                    ToBase64(R"({"gold": 1, "version": "v2.0"})")}) {
        Kill();
        // Removed between Kill and Launch, so that each copy is the only object in the cloud.
        std::filesystem::remove(dataFolder.Path() + "/CloudStore.json");
        Launch();
        UserDataManager::NewData();
        Store(Host::Get().DeviceId(), copy);
        // Fetching does not look into the copy, so even a bad one loads; the reload is what
        // rejects it.
        EXPECT_THAT(Run(UserData::CloudLoad), ElementsAre(Loading, LoadSucceed));
        const std::string before = UserData::data().RawBytes();
        EXPECT_THAT(Run(UserData::CloudReload), ElementsAre(ReloadFailed)) << copy;
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("CloudReload failed :")));
        EXPECT_EQ(UserData::data().RawBytes(), before);
        EXPECT_FALSE(UserData::HasData());
    }
}

TEST_F(CloudTest, AnIdThatIsLostOrOfAnotherDeviceGetsThisDeviceItsOwnObject) {
    const std::string theirs = Store("another device", "theirs");
    // The first id belongs to no object, the second to an object with another uid. Neither may be
    // written to.
    for (const std::string& id : {std::string("lost"), theirs}) {
        Launch();
        UserDataManager::NewData();
        UserData::data().Save("ObjectID", id);
        LeanCloudManager::Load();
        EXPECT_THAT(Run(UserData::CloudSave), ElementsAre(Saving, SaveSucceed));
        EXPECT_NE(LeanCloudManager::GetObjectId(), id);
    }
    EXPECT_EQ(*Finish(Host::Get().Cloud().Fetch("VellmorUserData", theirs))->Text("data"), "theirs");
}

} // namespace
} // namespace Vellmor::Testing
