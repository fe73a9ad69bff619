// Bursts coins, or copies of another item, out of a point and flies them into an element of the interface. It is
// only a picture: the caller pays. The interface is drawn over the scene, so a flight may ask for the front plane,
// a second camera whose picture is shown over the interface.
#pragma once

#include "Engine/Canvas/TextureImage.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Template.h"

class FloatingMoney3D : public Component {
public:
    // Only the front-plane camera draws this layer.
    static constexpr int c_FrontPlaneLayer = 6;

    static Ref<FloatingMoney3D> Instance();

    // A spawn point that is not in world space is a screen point, and lies `cameraDistace` deeper than Z.
    void Create3DFloatingMoneyCall(int coinAmount, Vec3 spawnPos, bool isWorldSpace, float delay, bool isFrontPlane,
                                   Ref<Camera> overrideCamera, float cameraDistace);
    void Create3DFloatingObjectCall(int itemAmount, Vec3 spawnPos, const Template& itemTemplate,
                                    Ref<SceneObject> floatTarget, bool isWorldSpace, float delay, bool isFrontPlane,
                                    Ref<Camera> overrideCamera, float cameraDistace);
    void Create3DFloatingObjectCall(int itemAmount, Vec3 spawnPos, const Template& itemTemplate,
                                    Ref<UIRect> floatTarget, bool isWorldSpace, float delay, bool isFrontPlane,
                                    Ref<Camera> overrideCamera, float cameraDistace);

    static Ref<Camera> GetCurrentCamera(Ref<Camera> overrideCamera);
    void SetupFrontPlaneCamera(Ref<Camera> overrideCamera);
    void ActivateFrontPlaneRender(bool isActive, Ref<Camera> overrideCamera);
    static void SetLayerAllChildren(SceneObject& root, int layer);

    void OnFirstFrame() override;

    // The pool needs an entry under the name of every template that flies.
    Template moneyTemplate;
    Ref<UIRect> cashTargetUi;
    // The depth in front of the camera at which coins arrive.
    float Z = 10;
    Ref<Camera> frontPanelCamera;
    Ref<TextureImage> m_FrontPlaneRawImage;

private:
    struct Flight {
        Template item;
        Ref<SceneObject> target;
        int count;
        Vec3 spawn;
        float delay;
        bool isFrontPlane;
        Ref<Camera> camera;
    };

    Sequence FlightSequence(Flight flight);
    SceneObject& Burst(const Flight& flight);
    void Send(SceneObject& coin, Vec3 target, int ownLayer);

    Ref<Camera> m_CurrentRenderCamera;
    int m_ActiveFrontParticles = 0;
};
