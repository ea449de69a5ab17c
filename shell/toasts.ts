// The shell's way to show a toast. The toast itself lives in the thesis store, so
// the whole app has one current message and one timer.
import { thesisStore } from "./appStore";
import type { ToastKind } from "../core/toast";

export { toastDuration, type Toast, type ToastKind } from "../core/toast";

/** `text` is already in the interface language: callers pass `t("…")`. */
export function showToast(kind: ToastKind, text: string): void {
  thesisStore.getState().notify(text, kind);
}

export function dismissToast(): void {
  thesisStore.getState().dismissToast();
}
