import { afterEach, beforeEach, expect, it, vi } from "vitest";
import { thesisStore } from "./appStore";
import { dismissToast, showToast } from "./toasts";

const shown = () => thesisStore.getState().toast?.text ?? null;

beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  dismissToast();
  vi.useRealTimers();
});

it.each([
  ["ok", 3200],
  ["warn", 3200],
  ["error", 6000],
] as const)("shows a %s toast for %i ms", (kind, ms) => {
  showToast(kind, "Messaggio");
  vi.advanceTimersByTime(ms - 1);
  expect(shown()).toBe("Messaggio");
  vi.advanceTimersByTime(1);
  expect(shown()).toBeNull();
});

it("replaces the current toast and gives the new one its full time", () => {
  showToast("error", "Errore");
  vi.advanceTimersByTime(5000);
  showToast("ok", "Salvato");
  expect(shown()).toBe("Salvato");
  // The error's timer must not cut the new toast short.
  vi.advanceTimersByTime(3199);
  expect(shown()).toBe("Salvato");
  vi.advanceTimersByTime(1);
  expect(shown()).toBeNull();
});

it("closes on request", () => {
  showToast("warn", "Attenzione");
  dismissToast();
  expect(shown()).toBeNull();
});
