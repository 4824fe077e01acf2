/*
 * Pairs five scene names with the functions that fill those scenes; the start and splash scenes
 * need no assets, the other three take theirs by reference.
 */
#pragma once
// Scene names and builders of the sample content.

namespace engine {
class Scene;
}

namespace content {

inline constexpr const char* kStartScene = "Start";
inline constexpr const char* kSplashScene = "SplashScreen";
inline constexpr const char* kMainMenuScene = "MainMenu";
inline constexpr const char* kLoadingScene = "Loading";
inline constexpr const char* kChapterScene = "Introduction";

// Declarations are enough here, since the builders take these by reference only.
struct MenuAssets;
struct LoadingAssets;
struct ChapterAssets;

void BuildStartScene(engine::Scene& scene);
void BuildSplashScene(engine::Scene& scene);
void BuildMainMenuScene(engine::Scene& scene, const MenuAssets& assets);
void BuildLoadingScene(engine::Scene& scene, const LoadingAssets& assets);
void BuildChapterScene(engine::Scene& scene, const ChapterAssets& assets);

}  // namespace content
