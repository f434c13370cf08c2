package com.pellon;

import com.trevant.Player;
import java.util.ArrayList;
import java.util.List;

/** An ads plug-in for the tests: it notes its calls, answers from a thread of its own, and fails on purpose. */
public final class PnAds {
  private final List<String> calls = new ArrayList<>();
  private boolean started;

  public static String GetCrossPromotionAds() {
    return "1#https://example.com/game#https://example.com/game.png";
  }

  public void initialize(Object activity) {
    calls.add("initialize " + (activity == Player.currentActivity));
  }

  public void initializeServices(String game, boolean consent, String providers) {
    calls.add("initializeServices " + game + " " + consent + " " + providers);
    started = true;
    answer("onInitializationComplete", "");
  }

  public boolean loading() {
    return started;
  }

  public boolean isRewardedAvailable() {
    return true;
  }

  public boolean rateAvailable() {
    throw new IllegalStateException("no store today");
  }

  public void showRewarded() {
    answer("onAdRewardedClosedResult", "true");
  }

  public void onLose() {
    answer("noSuchCallback", "true");
    answer("onAdLoseClosedResult", "True");
  }

  public int getIntProperty(String key, int fallback) {
    return key.codePointCount(0, key.length()) + fallback;
  }

  /** The key "calls" reads the calls so far. */
  public String getStringProperty(String key, String fallback) {
    return key.equals("calls") ? String.join("\n", calls) : key + fallback;
  }

  private static void answer(String method, String text) {
    final Thread sender = new Thread(() -> Player.sendMessage("PnAds", method, text));
    sender.start();
    try {
      sender.join();
    } catch (InterruptedException interruption) {
      Thread.currentThread().interrupt();
    }
  }
}
