/*
 * Drives a box-shaped car over a floor and checks where it ends up, how fast it goes and which way
 * it points. The fixture builds the floor and the car for each test, which then sets throttle and
 * steer, lets time run and measures. The controls keep their value until they are set again, so a
 * test changes them itself between its phases.
 */
#include "engine/physics/Vehicle.h"

#include "engine/physics/PhysicsTest.h"

namespace {

struct VehicleTest : PhysicsTest {
    VehicleTest() {
        Floor();
        object.Add<BoxCollider>(Vec3{1.9f, 1.1f, 4}, Vec3{0, 0.9f, 0}).SetFriction(0.1f);
        object.Add<Rigidbody>().mass = 900;
        car = object.Add<Vehicle>();
        car->AddFourWheels(1.7f, 2.6f);
    }
    SceneObject& object = SceneObject::Create("Car").SetPosition({0, 0.5f, 0});
    Ref<Vehicle> car;
};

TEST_F(VehicleTest, DrivesThroughATriggerBrakesReversesAndStops) {
    // A solid box would block or lift the car. The loop below looks at every frame so that even a
    // short bump shows, and sets z to 0 because driving forward is free.
    Box({0, 0, 30}, {20, 0.9f, 20}).SetTrigger();
    Run(2);
    EXPECT_TRUE(Near(object.Position(), {}, 0.01f));
    car->throttle = 1;
    for (int frame = 0; frame < 300; ++frame) {
        Frames(1);
        ASSERT_TRUE(Near(Vec3{object.Position().x, object.Position().y, 0}, {}, 0.05f));
    }
    EXPECT_NEAR(car->Speed(), car->topSpeed, 0.5f);
    car->throttle = -1;
    Run(4);
    EXPECT_NEAR(car->Speed(), -car->reverseSpeed, 0.5f);
    car->throttle = 0;
    Run(3);
    EXPECT_NEAR(car->Speed(), 0, 0.01f);
}

TEST_F(VehicleTest, TakesFullLockAtFullSpeedOnAllFourWheels) {
    for (const float gravity : {-9.81f, -30.0f}) {
        Physics::SetGravity({0, gravity, 0});
        object.SetPose({0, 0, -100}, {});
        car->steer = 0;
        car->throttle = 1;
        Run(4);
        for (const float steer : {1, -1, 1}) {
            car->steer = steer;
            const float heading = YawOf(object.Forward());
            for (int frame = 0; frame < 90; ++frame) {
                Frames(1);
                ASSERT_TRUE(std::ranges::all_of(car->wheels, &Vehicle::Wheel::grounded));
            }
            // Multiplying by steer makes a turn to either side count as positive: -40 degrees at
            // steer -1 gives 40.
            EXPECT_GT(SignedAngle(YawOf(object.Forward()) - heading) * steer, 35);
            EXPECT_GT(car->Speed(), 0.85f * car->topSpeed);
        }
    }
}

TEST_F(VehicleTest, ParksOnASlopeAndLandsAJumpOnItsWheels) {
    SceneObject::Create("Ramp").SetPosition({0, 1.5f, 30}).Add<ConvexCollider>(ConvexCollider::Wedge({12, 3, 12}));
    // The slope is 1.5 high at its middle, so the car drops 0.1 onto it. Turned by 45 degrees, it
    // could slip both along its wheels and sideways.
    object.SetPose({0, 1.6f, 30}, Euler(0, 45, 0));
    Run(3);
    const Vec3 parked = object.Position();
    Run(3);
    EXPECT_TRUE(Near(object.Position(), parked, 0.03f));

    object.SetPose({}, {});
    car->throttle = 1;
    ASSERT_TRUE(RunUntil([&] { return object.Position().z > 40; }, 5));
    // The ramp is 3 high and ends at z 36, so a car above 3 beyond z 40 is still in the air.
    EXPECT_GT(object.Position().y, 3);
    Run(3);
    EXPECT_TRUE(Near(object.Up(), kUp, 0.05f));
    EXPECT_GT(car->Speed(), 0.9f * car->topSpeed);
}

TEST_F(VehicleTest, GetsOffItsRoofAndPosesItsWheels) {
    SceneObject& model = object.AddChild("Wheel");
    car->wheels.back().model = model;
    // Upside down, the collider's top at 0.9 + 0.55 = 1.45 hangs 0.05 above the floor.
    object.SetPose({0, 1.5f, 0}, Euler(0, 0, 180));
    Run(5);
    EXPECT_TRUE(Near(object.Up(), kUp, 0.01f));
    EXPECT_NEAR(model.Position().y, car->wheelRadius, 0.01f);
}

} // namespace
