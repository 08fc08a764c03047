// A resource loader judges what arrives: bytes are kept and cached only with a matching MD5, the
// picture is decoded once, and undecodable bytes turn the loader failed.
#include "services/promotion/net/promot_resource_info_loader.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/sprite.h"
#include "services/promotion/net/promot_cache.h"
#include "tests/support/promotion_test_server.h"
#include "tests/support/scene_fixture.h"

namespace {

using namespace Lumora;
using State = PromotResourceInfoLoaderState;
using PromotResourceInfoLoaderTest = testing_support::SceneFixture;

PromotResponseBodyResourceInfo Icon(const std::string& id, const std::string& md5) {
    return {id, PromotResourceType::Icon, "icon.png", "", md5, "https://127.0.0.1/icon.png"};
}

TEST_F(PromotResourceInfoLoaderTest, SetData_KeepsOnlyBytesWithTheRecordsMd5) {
    std::string png = testing_support::MakePngBytes(10, 200, 30);
    std::vector<std::uint8_t> bytes(png.begin(), png.end());
    std::string md5 = testing_support::PromotionTestServer::Md5(png);
    std::string upper = md5;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    struct Case {
        const char* name;
        std::string md5;
        const std::vector<std::uint8_t>* bytes;
        State state;
    };
    std::vector<std::uint8_t> empty;
    const Case kCases[] = {
        {"match", md5, &bytes, State::Success},
        {"wrong digest", std::string(32, '0'), &bytes, State::Failed},
        {"uppercase digest", upper, &bytes, State::Failed},
        {"no digest", "", &bytes, State::Failed},
        {"no bytes", md5, nullptr, State::Failed},
        {"empty bytes", md5, &empty, State::Failed},
    };
    int id = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Logged().Clear();
        PromotResourceInfoLoader loader(Icon("r" + std::to_string(++id), c.md5));
        loader.SetData(c.bytes);
        EXPECT_EQ(loader.state, c.state);
        bool cached = std::filesystem::exists(PromotCache::CachesDir() + loader.resourceInfo.GetCacheFileName());
        EXPECT_EQ(cached, c.state == State::Success);
        EXPECT_EQ(loader.data.has_value(), c.state == State::Success);
        if (c.state == State::Failed) {
            EXPECT_TRUE(Logged().Contains("Error Data File MD5(" + loader.resourceInfo.resource_id));
        }
        if (!c.md5.empty() && c.bytes && !c.bytes->empty() && c.state == State::Failed) {
            EXPECT_TRUE(Logged().Contains("FileMD5:" + c.md5 + ", current md5 " + md5));
        }
    }
}

TEST_F(PromotResourceInfoLoaderTest, Sprite_IsDecodedOnce_BrokenPictureFailsTheLoader) {
    std::string png = testing_support::MakePngBytes(10, 200, 30, 16);
    std::vector<std::uint8_t> bytes(png.begin(), png.end());
    PromotResourceInfoLoader loader(Icon("p1", testing_support::PromotionTestServer::Md5(png)));
    loader.SetData(&bytes);
    engine::Sprite* sprite = loader.GetSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture->Width(), 16);
    EXPECT_EQ(loader.GetSprite(), sprite);
    EXPECT_EQ(loader.GetFilePath(), PromotCache::CachesDir() + "0_p1.png");

    std::string junk = "not a picture at all";
    std::vector<std::uint8_t> junkBytes(junk.begin(), junk.end());
    PromotResourceInfoLoader broken(Icon("p2", testing_support::PromotionTestServer::Md5(junk)));
    broken.SetData(&junkBytes);
    ASSERT_EQ(broken.state, State::Success);
    EXPECT_EQ(broken.GetSprite(), nullptr);
    EXPECT_EQ(broken.state, State::Failed);
    EXPECT_FALSE(broken.data.has_value());
    EXPECT_TRUE(Logged().Contains("https://127.0.0.1/icon.pngexcept :"));
}

TEST_F(PromotResourceInfoLoaderTest, ExistingCacheFile_IsLeftAndItsPathUsed) {
    std::string png = testing_support::MakePngBytes(1, 2, 3);
    std::vector<std::uint8_t> bytes(png.begin(), png.end());
    PromotCache::SaveFileToCachesDir("0_e1.png", {'o', 'l', 'd'}, true);
    PromotResourceInfoLoader loader(Icon("e1", testing_support::PromotionTestServer::Md5(png)));
    loader.SetData(&bytes);
    EXPECT_EQ(loader.state, State::Success);
    EXPECT_EQ(loader.GetFilePath(), PromotCache::CachesDir() + "0_e1.png");
    EXPECT_EQ(std::filesystem::file_size(loader.GetFilePath()), 3u);
}

TEST_F(PromotResourceInfoLoaderTest, ListsMatchLoadersByResourceId) {
    PromotResourceInfoLoader::List list;
    auto a = std::make_shared<PromotResourceInfoLoader>(Icon("same", "1"));
    auto b = std::make_shared<PromotResourceInfoLoader>(Icon("same", "2"));
    PromotResourceInfoLoader::AddWithCheck(list, a);
    PromotResourceInfoLoader::AddWithCheck(list, b);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(PromotResourceInfoLoader::IndexOf(list, *b), 0);
    EXPECT_TRUE(PromotResourceInfoLoader::RemoveWithCheck(list, *b));
    EXPECT_FALSE(PromotResourceInfoLoader::Contains(list, *a));

    std::vector<PromotResourceInfoLoaderArray> groups;
    auto& videos = PromotResourceInfoLoaderArray::GetLoaders(groups, PromotResourceType::ShortVideo);
    videos.push_back(a);
    EXPECT_EQ(&PromotResourceInfoLoaderArray::GetLoaders(groups, PromotResourceType::ShortVideo), &groups[0].loaders);
    EXPECT_EQ(groups.size(), 1u);
    a->ResetInfo(Icon("other", "3"));
    EXPECT_EQ(a->state, State::None);
    EXPECT_EQ(a->ToString(), "(other,None)");
}

}  // namespace
