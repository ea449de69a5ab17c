import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { startActiveTime, windowActivitySignals, type ActivitySignals } from "./activeTime";
import { START, storeKit } from "./storeTestKit";

function fakeWindow() {
  let input: (() => void) | null = null;
  const state = { focus: true, visible: true };
  const signals: ActivitySignals = {
    onInput(fn) {
      input = fn;
      return () => {
        input = null;
      };
    },
    hasFocus: () => state.focus,
    isVisible: () => state.visible,
  };
  return { signals, state, type: () => input?.(), listening: () => input !== null };
}

describe("active time", () => {
  let clock = START;
  beforeEach(() => {
    vi.useFakeTimers();
    clock = START;
  });
  afterEach(() => vi.useRealTimers());

  const tick = (ms = 15_000) => {
    clock += ms;
    vi.advanceTimersByTime(ms);
  };

  it("counts 15 s per tick while the writer typed in the last minute and the window is in front", () => {
    const win = fakeWindow();
    const recorded: number[] = [];
    const stop = startActiveTime({ now: () => clock, timer: globalThis, signals: win.signals, record: (s) => recorded.push(s) });
    tick();
    expect(recorded).toEqual([]);
    win.type();
    tick();
    expect(recorded).toEqual([15]);
    // Still active 60 s after the last key, no longer after 75 s.
    tick(15_000 * 3);
    expect(recorded).toHaveLength(4);
    tick();
    expect(recorded).toHaveLength(4);
    win.type();
    win.state.focus = false;
    tick();
    win.state.focus = true;
    win.state.visible = false;
    tick();
    expect(recorded).toHaveLength(4);
    stop();
    win.state.visible = true;
    win.type();
    tick();
    expect(recorded).toHaveLength(4);
    expect(win.listening()).toBe(false);
  });

  it("runs from load to close and records in the view language when one is shown", () => {
    const win = fakeWindow();
    const kit = storeKit({ activity: win.signals });
    kit.setNow(START);
    const { store } = kit;
    store.getState().load(kit.sample(), null);
    win.type();
    vi.advanceTimersByTime(15_000);
    expect(Object.values(store.getState().project!.stats.buckets)).toEqual([{ s: 15, a: 0, r: 0 }]);
    store.setState({ viewLang: "en" });
    win.type();
    vi.advanceTimersByTime(15_000);
    expect(Object.values(store.getState().project!.stats.byLang.en!.buckets)).toEqual([{ s: 15, a: 0, r: 0 }]);
    store.getState().close();
    expect(win.listening()).toBe(false);
  });

  it("hears key presses, pastes and drops anywhere in the window", () => {
    const signals = windowActivitySignals(window);
    const heard: string[] = [];
    const stop = signals.onInput(() => heard.push("x"));
    for (const name of ["keydown", "paste", "drop", "click"]) document.body.dispatchEvent(new Event(name, { bubbles: false }));
    stop();
    document.body.dispatchEvent(new Event("keydown"));
    expect(heard).toHaveLength(3);
  });
});
