// Short messages to the user. There is one current toast, held by the thesis
// store; a new one replaces it and restarts its time.

export type ToastKind = "ok" | "warn" | "error";

export interface Toast {
  /** Already in the interface language. */
  text: string;
  kind: ToastKind;
  at: number;
}

/** An error needs time to be read and acted on; the rest only confirms. */
export function toastDuration(kind: ToastKind): number {
  return kind === "error" ? 6000 : 3200;
}
