package com.pellon;

/** The second analytics plug-in, as far as the tests need it: it notes its calls. */
public final class KVPNAnalytics {
  public static String calls = "";

  public static KVPNAnalytics getInstance() {
    return new KVPNAnalytics();
  }

  public void Init(Object activity) {
    calls += "Init;";
  }

  public void SetSendLog(Boolean value) {
    calls += "SetSendLog " + value + ";";
  }

  public void ItemBuy(String item, Integer amount, Integer price) {
    calls += "ItemBuy " + item + " " + amount + " " + price + ";";
  }

  public void logEvent(String name, String[] parameters) {
    calls += name + " " + String.join(",", parameters) + ";";
  }
}
