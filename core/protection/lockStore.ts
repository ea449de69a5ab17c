// The one request the lock dialogs answer at a time: unlocking a sealed file,
// confirming a sensitive action with the password, or changing the protection.
// Only what the dialogs show is kept here, never a secret: the typed password
// lives in the dialog's own field and goes straight to the caller.
import { create } from "zustand";
import { envelopeHint } from "./envelope";
import type { SecretMode } from "./envelope";
import type { AskUnlock, UnlockAnswer } from "./unlock";

export type ProtectionKind = "enable" | "change" | "recovery" | "remove";
export type LockKind = "unlock" | "confirm" | ProtectionKind;

export type LockRequest =
  | {
      kind: "unlock";
      /** Tells one ask from the next, so each starts with an empty field. */
      id: number;
      hint?: string;
      error?: string;
      /** The answer is being tried: the dialog stays, waiting, until the next ask or `endUnlock`. */
      checking?: boolean;
      answer: (value: UnlockAnswer | null) => void;
    }
  | { kind: "confirm"; reason: string; answer: (confirmed: boolean) => void }
  | { kind: ProtectionKind };

export interface LockState {
  request: LockRequest | null;
  /** The kind of secret last tried, so a wrong recovery code asks for the code again. */
  unlockMode: SecretMode;
  askUnlock: AskUnlock;
  askConfirmPassword(reason: string): Promise<boolean>;
  openProtection(kind: ProtectionKind): void;
  /** The unlock attempt is over, opened or failed: its dialog goes. */
  endUnlock(): void;
  closeLock(): void;
}

/** A request that is replaced or closed unanswered counts as cancelled. */
function cancel(request: LockRequest | null): void {
  if (request?.kind === "unlock") request.answer(null);
  else if (request?.kind === "confirm") request.answer(false);
}

export function createLockStore() {
  return create<LockState>()((set, get) => {
    function replace(next: LockRequest | null): void {
      const previous = get().request;
      set({ request: next });
      cancel(previous);
    }
    let lastUnlock = 0;
    return {
      request: null,
      unlockMode: "password",
      askUnlock: (text, error) =>
        new Promise((resolve) => {
          const answer = (value: UnlockAnswer | null) => {
            const current = get().request;
            if (current?.kind === "unlock" && current.answer === answer) {
              set(value ? { request: { ...current, checking: true }, unlockMode: value.mode } : { request: null });
            }
            resolve(value);
          };
          lastUnlock += 1;
          replace({ kind: "unlock", id: lastUnlock, hint: envelopeHint(text), error, answer });
        }),
      askConfirmPassword: (reason) =>
        new Promise((resolve) => {
          const answer = (confirmed: boolean) => {
            if (get().request === request) set({ request: null });
            resolve(confirmed);
          };
          const request: LockRequest = { kind: "confirm", reason, answer };
          replace(request);
        }),
      openProtection: (kind) => replace({ kind }),
      endUnlock: () => {
        if (get().request?.kind === "unlock") set({ request: null });
      },
      closeLock: () => replace(null),
    };
  });
}

export type LockStore = ReturnType<typeof createLockStore>;

/** The app's lock dialogs. */
export const useLock = createLockStore();
