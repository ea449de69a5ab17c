// The book the style cards show when the thesis has no source of its own yet.
import { emptySource } from "../sourceRecord";
import type { Source } from "../sourceRecord";

export const SAMPLE_SOURCE: Readonly<Source> = Object.freeze({
  ...emptySource(),
  id: "sample",
  createdAt: 0,
  type: "book",
  authors: [{ family: "Didud", given: "Vezav" }],
  title: "Se questa è una città",
  publisher: "Einaudi",
  place: "Torino",
  year: "1958",
});

/** The locator every style card shows. */
export const SAMPLE_LOCATOR = "23";

/** What a style card shows: the first source of the thesis, else the sample book. */
export function sampleSourceFor(sources: readonly Source[]): Source {
  return sources[0] ?? SAMPLE_SOURCE;
}
