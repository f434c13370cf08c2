package com.trevant;

import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/** The game's side of the Java world. It belongs on the class path of every plug-in. */
public final class Player {
  /** What plug-ins are initialised with. On Android the host puts its activity here. */
  public static volatile Object currentActivity = new Object();

  private static final List<String> messages = new ArrayList<>();

  private Player() {}

  /** Calls a method of a scene object, on the game's main thread and in a later frame. Safe from any thread. */
  public static synchronized void sendMessage(String object, String method, String text) {
    Collections.addAll(messages, object, method, text);
  }

  /** The messages sent since the last call, three texts each. */
  public static synchronized String[] takeMessages() {
    final String[] taken = messages.toArray(new String[0]);
    messages.clear();
    return taken;
  }
}
