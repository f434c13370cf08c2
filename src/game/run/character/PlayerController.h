#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/render/Material.h"
#include "engine/scene/Object.h"
#include "game/run/Enums.h"

namespace trevant {

class Animator;
class CharacterController;
class DestelloCoins;
class Game;
class ParticleSystem;
class SpriteRenderer;
class Sprite;
struct AnimatorController;
struct RayHit;

/// The character: lanes, jumps, crouches, power-ups and the probes that find what it runs into, all in the fixed
/// step. It stands beside a `CharacterController` on the root of each character template.
class PlayerController final : public Component {
 public:
  struct SkinxAnimator {
    TexturePtr _skinTextures;
    std::shared_ptr<const AnimatorController> AnimatorSkin;
    /// "Cantidad": the number of idle variants.
    int _cantIdle = 0;
  };
  struct PlaceSpecificAccesory {
    eSkinType skin = eSkinType::skin0;
    Handle<Object> accesory;
  };

  // Set by the template. Objects that a character does without may stay empty.
  eCharacterType CharacterType = eCharacterType::character1;
  LayerMask _layerObstacles = 0;
  LayerMask _layerCollectables = 0;
  std::shared_ptr<const Sprite> _iconPlayer;
  std::vector<SkinxAnimator> skinxAnimator;
  MaterialPtr _bodyMaterial;
  std::vector<Handle<Object>> _accesories;
  std::vector<eSkinType> _orderskin;
  float Height = 0;
  std::vector<PlaceSpecificAccesory> _selectionMenuAccesories;
  std::vector<PlaceSpecificAccesory> _inGameAccesories;
  std::vector<Handle<Object>> _shoesObjects;
  Handle<Object> _magnetObject;
  Handle<Object> _boardPosition;
  Handle<Object> _boardCurrent;
  Handle<Object> _jetpackObject;
  /// "Estela": the jetpack's trail.
  Handle<Object> _jetpackEstela;
  /// The share of the ascent's height over the share of its time.
  Curve _jetpackMotion;
  Handle<Animator> _animation;
  /// How the body tilts into a lane change to the right.
  Vec3 _rotationAngle{};
  /// The model's root, a direct child at the origin. This component sets its rotation and height: no clip may.
  Handle<Object> _body;
  /// A direct child; on the ground it is drawn at half its size and alpha.
  Handle<SpriteRenderer> _characterShadow;
  Handle<Object> _shadowAnchor;
  Handle<ParticleSystem> bonusPortalVfx;
  float pogoBonusHeight = 15;
  float maxPogoBonusTimer = 0;
  /// "Altura": how far the hoverboard raises the body.
  float alturaBoard = 0.2F;

  // Copied in by the run controller.
  float JumpHeight = 0;
  float PogoJumpHeight = 0;
  float MaxPogoJumpTimer = 0;
  float ShoesJumpHeight = 0;
  float MaxShoesTimer = 0;
  float JetpackJumpHeight = 0;
  float MaxJetpackJumpTimer = 0;
  float MaxCrouchTimer = 0;
  float MaxBoardTimer = 0;
  float BaseRunSpeed = 0;
  float InAirDownSpeed = 0;
  float Gravity = 0;

  // Looks.
  eSkinType SkinType = eSkinType::skin0;
  std::string namecurrentAnimator;
  int cantIdle = 0;
  /// The character stands on a screen's stage, not in a run. Set it before the component starts.
  bool InCharacterSelection = false;
  bool InBoardSelection = false;

  // The run.
  eCharacterState CharacterState = eCharacterState::Wait;
  bool GameStarted = false;
  /// Caught by the guard.
  bool Atrapado = false;
  bool IsMovinBack = false;
  bool FrontCollided = false;
  bool FrontMovilBusCollided = false;
  bool SideCollided = false;
  bool SideBusCollided = false;
  bool InFracturedHole = false;
  bool InHole = false;
  bool CrouchWhenGrounded = false;
  bool PogoJump = false;
  bool PogoBonus = false;
  bool JetpackJump = false;
  bool Magnet = false;
  float BoardTimer = 0;
  float ShoesTimer = 0;
  /// Where the character comes to rest after a loss.
  float TargetPositionZ = 0;

  void setSkin(eSkinType index);
  /// Wears a copy of `board`, which stays the caller's to destroy.
  void setBoard(Handle<Object> board);
  void setBoardSkin(TexturePtr texture);
  void ShowPlaceSpecificAccesories(eSkinType activeSkin, bool selectionMenu);
  void SetShoesObjectsActive(bool active);

  void Init();
  void setPlay(bool fromPause);
  void setLose();
  void setPlayContinue();
  void setInitGameAnimation() { CharacterState = eCharacterState::InitGame; }
  void setAnimate(eCharacterState state) { CharacterState = state; }
  void isBonusStage(bool value);
  void equipBoard();
  void turnRight();
  void limitReturn();
  void DestelloCoins();
  void ShowBonusPortalVfx();

  /// Where a character that was lost at `x` is revived: a little inside the side lanes.
  static constexpr float reviveX(float x) { return x > 2 ? 3.0F : (x < -2 ? -3.0F : 0.0F); }
  bool InTargetPosZ() const;
  /// The hang time left while in jetpack flight, else 0.
  float getJetPackTimer() const { return flying() ? _inAirTimer : 0; }
  bool getIsGrounded() const { return _isGrounded; }
  bool getIsPowerUpJumping() const;
  bool getIsJumping() const { return CharacterState == eCharacterState::Jumping; }
  bool getIsDescending() const { return _verticalSpeed < -1; }
  bool IsCrouch() const { return CharacterState == eCharacterState::Crouching; }
  bool getTurningLeft() const { return object().position().x > _targetPositionX; }
  float getForwardVelocity() const { return _forwardSpeed; }
  float forwardSpeed() const { return _forwardSpeed; }
  float getVerticalVelocity() const { return _verticalSpeed; }
  eCharacterType getCharacterType() const { return CharacterType; }
  eSkinType getSkinType() const { return SkinType; }
  int CantIdle() const { return cantIdle - 1; }
  /// The lane aimed at, and its x.
  eCarril carril() const { return _carril; }
  float targetPositionX() const { return _targetPositionX; }

  void awake() override;
  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(Collider& other) override;

 private:
  bool flying() const { return CharacterState == eCharacterState::JetPackJumping; }
  // PlayerController.cpp
  void dressForStage();
  void dressForRun();
  void wearSavedBoard();
  void aimAtLane(eCarril lane, float x);
  void clearMoves();
  void updateTimmers();
  void showPowerUpObject();
  void UpdateDoubleTap();
  // PlayerStep.cpp
  void lostStep();
  void runningStep();
  bool checkBonusFailed();
  void settleState();
  void noteFalling();
  void movePlayer();
  // PlayerMotion.cpp
  void UpdateSmoothedMovementDirection();
  void calcLane();
  void steerToLane(float distance);
  void updateSpeeds();
  void returnPositionX();
  void Jump();
  bool canJump() const;
  void takeOff(eCharacterState state, float verticalSpeed, float hangTime);
  void leaveGround(eCharacterState state, float verticalSpeed, float hangTime);
  /// Answers whether the character bounced: in flight it does not.
  bool bounce(float verticalSpeed);
  void Crouch();
  void ApplyGravity();
  void ascend();
  // PlayerProbes.cpp
  std::optional<RayHit> probe(Vec3 offset, Vec3 direction, float length) const;
  bool checkIsGrounded();
  void meetFracture();
  void useBoardInHole();
  bool checkIsPreGrounded();
  void showShadow();
  void checkFrontCollision();
  std::optional<RayHit> steepFaceAhead(float height) const;
  /// The jetpack's ascent switches off whatever is in its way.
  bool clearedByAscent(const RayHit& hit) const;
  bool checkSideCollision();
  void checkUpCollision();

  Handle<Game> game_;
  Handle<CharacterController> _controller;
  Handle<class DestelloCoins> _destelloCoins;
  eCarril _carril = eCarril::center;
  float _targetPositionX = 0;
  Vec3 _moveLateralDirection{};
  Vec3 _targetRotation{};
  float _verticalSpeed = 0;
  float _forwardSpeed = 0;
  float _lateralSpeed = 0;
  float _inAirTimer = 0;
  float _jetpackAscendTimmer = 0;
  float _jetpackInitialPosition = 0;
  float _crouchTimer = 0;
  float _preGroundedDistance = 1.5F;
  float _deltaTime = 0;
  /// The body's height before the hoverboard raised it.
  float alturaAnterior = 0;
  float _shadowHitDistance = 0;
  float _shadowHitPointY = 0;
  Vec3 _shadowHitNormal = axis::up;
  /// The z of the last step in a bonus stage, and the forward speed with which the stage was entered.
  float lastPosition = 0;
  float lastSpeed = 0;
  int _jumpingInGroudCount = 0;
  bool _jumping = false;
  bool _jumpingReachedApex = true;
  bool _jumpTurn = false;
  bool _jumpWhenGrounded = false;
  bool _turning = false;
  bool _returning = false;
  bool _isGrounded = false;
  bool _isPreGrounded = false;
  bool _upCollided = false;
  bool _lose = false;
  /// The body is raised.
  bool changeiegth = false;
  bool isBonus = false;
  bool losebonus = false;
  bool isIgnoreCollision = true;
};

}  // namespace trevant
