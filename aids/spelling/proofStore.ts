// The checker's state the views show: the status, the open popover and the
// ignored matches (kept until the program ends). The assistant's shared store
// takes these fields over when it arrives; until then they live here.

import { createStore, type StoreApi } from "zustand/vanilla";
import type { ProofMode } from "./proofMatch";
import type { ProofSpec } from "./proofPlugin";

export interface ProofPopover {
  from: number;
  to: number;
  spec: ProofSpec;
  /** Where the popover's top-left corner goes, in window pixels. */
  left: number;
  top: number;
}

export interface ProofState {
  /** What the last check found out about the language: its mode and whether Hunspell serves it. */
  proofMode: ProofMode | null;
  proofHunspell: boolean;
  proofLang: string;
  proofBusy: boolean;
  proofError: string | null;
  proofCount: number;
  popover: ProofPopover | null;
  ignored: ReadonlySet<string>;
}

export type ProofStore = StoreApi<ProofState>;

export function createProofStore(): ProofStore {
  return createStore<ProofState>(() => ({ proofMode: null, proofHunspell: false, proofLang: "", proofBusy: false, proofError: null, proofCount: 0, popover: null, ignored: new Set() }));
}

export function ignoreMatch(store: ProofStore, key: string): void {
  store.setState((s) => ({ ignored: new Set([...s.ignored, key]), popover: null }));
}

const POPOVER_WIDTH = 340;
const POPOVER_GAP = 6;

/** Below the clicked element, kept inside the window's width. */
export function popoverPlace(rect: { left: number; bottom: number }, windowWidth: number): { left: number; top: number } {
  return { left: Math.max(0, Math.min(rect.left, windowWidth - POPOVER_WIDTH)), top: rect.bottom + POPOVER_GAP };
}
