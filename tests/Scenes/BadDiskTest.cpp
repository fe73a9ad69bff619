#include <csignal>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "Engine/Storage/Files.h"
#include "SessionFixture.h"

using testing::Contains;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

// While it lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    explicit FullDisk(const fs::path& /*folder*/) : m_Handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_Limit);
        const rlimit tiny{10, m_Limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_Limit);
        std::signal(SIGXFSZ, m_Handler);
    }

private:
    void (*m_Handler)(int);
    rlimit m_Limit{};
};

// While it lives, nothing can be made or renamed in the folder, not even by root.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : m_Folder(std::move(folder)) {
        fs::permissions(m_Folder, fs::perms::owner_write, fs::perm_options::remove);
        syscall(SYS_capget, &m_Header, m_Powers.data());
        auto fewer = m_Powers;
        fewer[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &m_Header, fewer.data());
    }
    ~ReadOnlyFolder() {
        syscall(SYS_capset, &m_Header, m_Powers.data());
        fs::permissions(m_Folder, fs::perms::owner_write, fs::perm_options::add);
    }

private:
    fs::path m_Folder;
    __user_cap_header_struct m_Header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> m_Powers{};
};

template <class Trouble>
class BadDiskTest : public SessionFixture {
protected:
    // Quits, so that the file is as the next start will find it.
    fs::path LeaveASave() {
        Open({{.level = AfterBoss, .softCurrency = 77}});
        Restart();
        return m_DataFolder.Path() / "GameData.es3";
    }
};

using Troubles = testing::Types<FullDisk, ReadOnlyFolder>;
TYPED_TEST_SUITE(BadDiskTest, Troubles);

TYPED_TEST(BadDiskTest, PlayGoesOnAndTheNextSaveCatchesUp) {
    const fs::path file = this->LeaveASave();
    const std::string earlier = ReadWholeFile(file);
    {
        const TypeParam trouble(file.parent_path());
        this->Open();
        this->Win();
        this->TapButton("NextButton");
        this->WaitForText("Level 5");
    }
    EXPECT_THAT(this->TakeErrors(), Contains(HasSubstr("GameData.es3 could not be saved")));
    EXPECT_EQ(ReadWholeFile(file), earlier);

    this->TapButton("RestartButton");
    EXPECT_EQ(this->Saved().level, SessionFixture::BeforeHard);
    EXPECT_EQ(this->Saved().softCurrency, 77 + SessionFixture::c_Reward);
}

// The damage cannot be repaired yet, so each start and each save meets it again.
TYPED_TEST(BadDiskTest, ADamagedFileCostsNoProgressAndIsKeptOnce) {
    // A folder cannot have a second name, as no file can on some phones, so it is moved away instead.
    for (const bool isFolder : {false, true}) {
        const fs::path file = this->LeaveASave();
        const std::string kept = file.string() + (isFolder ? ".folder" : ".damaged");
        fs::remove(file);
        ReplaceFile(isFolder ? file / "inside" : file, "garbage");
        {
            const TypeParam trouble(file.parent_path());
            this->Open();
            this->Restart();
        }
        this->TakeErrors();

        this->Open();
        EXPECT_EQ(this->Saved().softCurrency, 77) << isFolder;
        EXPECT_TRUE(fs::exists(kept));
        EXPECT_FALSE(fs::exists(kept + "-2"));
    }
}

}  // namespace
