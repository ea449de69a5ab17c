// Stores for tests: a settable clock, counting identifiers, a small thesis.
import type { DerivedComputations } from "./derived";
import type { ActivitySignals } from "./activeTime";
import { countingBytes, testEnv } from "./modelTestEnv";
import { newThesis } from "./thesisDefaults";
import { createThesisStore, type ThesisStore } from "./thesisStore";
import type { EditorDoc, Thesis } from "./thesisTypes";

export function doc(...paragraphs: string[]): EditorDoc {
  return { type: "doc", content: paragraphs.map((text) => ({ type: "paragraph", content: text ? [{ type: "text", text }] : [] })) };
}

export interface Kit {
  store: ThesisStore;
  setNow(time: number): void;
  now(): number;
  /** A thesis of three chapters A, B, C whose texts are "uno", "due tre", "quattro". */
  sample(): Thesis;
}

export const START = new Date(2026, 4, 3, 10, 30).getTime();

export function storeKit(options: { derived?: Partial<DerivedComputations>; activity?: ActivitySignals } = {}): Kit {
  const env = testEnv(START);
  const store = createThesisStore({
    now: env.now,
    randomBytes: countingBytes(),
    academicYear: "2025/26",
    derived: options.derived,
    activity: options.activity ?? null,
  });
  const sampleEnv = testEnv(START);
  return {
    store,
    setNow: env.setNow,
    now: env.now,
    sample() {
      const thesis = newThesis({ title: "Tesi" }, sampleEnv);
      const texts = ["uno", "due tre", "quattro"];
      const chapters = ["A", "B", "C"].map((title, i) => ({ id: `c${title}`, title, numbered: i > 0, content: doc(texts[i]!) }));
      return { ...thesis, chapters };
    },
  };
}
