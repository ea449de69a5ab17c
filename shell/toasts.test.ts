import { afterEach, expect, it, vi } from "vitest";
import { showToast, useToasts } from "./toasts";

afterEach(() => {
  vi.useRealTimers();
  useToasts.setState({ toasts: [] });
});

it("keeps an error toast longer than confirmations and warnings", () => {
  vi.useFakeTimers();
  showToast("ok", "Salvato");
  showToast("warn", "Attenzione");
  showToast("error", "Errore");
  const texts = () => useToasts.getState().toasts.map((toast) => toast.text);
  vi.advanceTimersByTime(3199);
  expect(texts()).toEqual(["Salvato", "Attenzione", "Errore"]);
  vi.advanceTimersByTime(1);
  expect(texts()).toEqual(["Errore"]);
  vi.advanceTimersByTime(6000 - 3200);
  expect(texts()).toEqual([]);
});
