// Scenes by build index, loaded at once or in the background with activation held back.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;
class Component;

class Scene {
public:
    Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
    ~Scene();
    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    SceneObject* GetRoot(int i) const { return roots_[static_cast<std::size_t>(i)].get(); }
    std::vector<SceneObject*> GetRootObjects() const;

private:
    friend class SceneObject;
    friend class SceneManager;
    friend void DontDestroyOnLoad(SceneObject* obj);
    void AddRoot(std::unique_ptr<SceneObject> obj, int index = -1);
    std::unique_ptr<SceneObject> TakeRoot(SceneObject* obj);
    int RootIndex(const SceneObject* obj) const;
    void SetRootIndex(SceneObject* obj, int index);

    int buildIndex_;
    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

// The progress of a background load. progress stops at 0.9 until allowActivation is set.
struct AsyncOperation {
    int sceneIndex = -1;
    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
    std::function<void()> completed;
};

class SceneManager {
public:
    using Builder = std::function<void()>;

    // Builders run inside a build scope: every object they make wakes up once it is complete.
    void RegisterScene(int buildIndex, std::string name, Builder builder);
    bool HasScene(int buildIndex) const;
    // Forgets a scene's builder (a build that ships without that scene).
    void UnregisterScene(int buildIndex);

    // Outside a frame the change happens at once; inside one it is carried out at the frame's end.
    void LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    int ActiveSceneIndex() const;
    Scene* ActiveScene() const { return active_.get(); }
    Scene* PersistentScene() const { return persistent_.get(); }
    std::vector<Scene*> LoadedScenes() const;

    // An active object by name (or slash path from a root) across the loaded scenes.
    SceneObject* FindActive(std::string_view nameOrPath) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;

    // Called after each scene change with the new build index, after the builder ran.
    int AddSceneLoadedListener(std::function<void(int)> fn);
    void RemoveSceneLoadedListener(int token);
    // Called at each scene change with the new build index once the old scene's objects are gone,
    // before the builder runs: for what the new scene's objects need while they are built.
    int AddSceneLoadingListener(std::function<void(int)> fn);
    void RemoveSceneLoadingListener(int token);

    // For the application's frame.
    void CarryOutPendingChange();
    void AdvanceAsync();
    bool HasPendingChange() const { return pendingIndex_ >= 0; }
    void DestroyAll();

    explicit SceneManager(class Application& app);
    ~SceneManager();

private:
    void DoLoad(int buildIndex);

    class Application& app_;
    struct Entry {
        std::string name;
        Builder builder;
    };
    std::map<int, Entry> builders_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    int pendingIndex_ = -1;
    std::shared_ptr<AsyncOperation> async_;
    int asyncFrames_ = 0;
    std::vector<std::pair<int, std::function<void(int)>>> loadedListeners_;
    std::vector<std::pair<int, std::function<void(int)>>> loadingListeners_;
    int nextToken_ = 1;
};

}  // namespace engine
