import { create } from "zustand";

export type ToastKind = "ok" | "warn" | "error";

export interface Toast {
  id: number;
  kind: ToastKind;
  text: string;
}

/** An error needs time to be read and acted on; the rest only confirms. */
export function toastDuration(kind: ToastKind): number {
  return kind === "error" ? 6000 : 3200;
}

export const useToasts = create<{ toasts: readonly Toast[] }>(() => ({ toasts: [] }));

let lastId = 0;

export function dismissToast(id: number): void {
  useToasts.setState((s) => ({ toasts: s.toasts.filter((toast) => toast.id !== id) }));
}

/** `text` is already in the interface language: callers pass `t("…")`. */
export function showToast(kind: ToastKind, text: string): number {
  lastId += 1;
  const id = lastId;
  useToasts.setState((s) => ({ toasts: [...s.toasts, { id, kind, text }] }));
  setTimeout(() => dismissToast(id), toastDuration(kind));
  return id;
}
