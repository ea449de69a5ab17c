// Active writing time: every 15 s, if the writer typed, pasted or dropped
// something in the last minute and the window is in front, 15 s are counted.
// Reading and thinking between keystrokes count; a window left open overnight
// does not.

export const ACTIVE_TICK_MS = 15_000;
export const ACTIVE_WINDOW_MS = 60_000;

export interface ActivitySignals {
  /** Calls `fn` on every key press, paste and drop; returns the unsubscribe. */
  onInput(fn: () => void): () => void;
  hasFocus(): boolean;
  isVisible(): boolean;
}

export interface IntervalTimer {
  setInterval(fn: () => void, ms: number): unknown;
  clearInterval(handle: unknown): void;
}

export interface ActiveTimeOptions {
  now: () => number;
  timer: IntervalTimer;
  signals: ActivitySignals;
  /** Receives the seconds to record. */
  record: (seconds: number) => void;
}

/** Starts counting; the returned function stops it. */
export function startActiveTime({ now, timer, signals, record }: ActiveTimeOptions): () => void {
  let lastInput = -Infinity;
  const unsubscribe = signals.onInput(() => {
    lastInput = now();
  });
  const handle = timer.setInterval(() => {
    if (now() - lastInput <= ACTIVE_WINDOW_MS && signals.hasFocus() && signals.isVisible()) {
      record(ACTIVE_TICK_MS / 1000);
    }
  }, ACTIVE_TICK_MS);
  return () => {
    timer.clearInterval(handle);
    unsubscribe();
  };
}

export function windowActivitySignals(win: Window): ActivitySignals {
  return {
    onInput(fn) {
      // Capture phase: the editor and dialogs may stop these events from bubbling.
      const events = ["keydown", "paste", "drop"] as const;
      for (const name of events) win.addEventListener(name, fn, true);
      return () => {
        for (const name of events) win.removeEventListener(name, fn, true);
      };
    },
    hasFocus: () => win.document.hasFocus(),
    isVisible: () => win.document.visibilityState === "visible",
  };
}
