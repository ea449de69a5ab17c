// A check of the chapter: the blocks whose text is not yet known are sent in
// batches of about 6000 characters; each batch's matches are split back to its
// blocks and cached under the mode, language and text, so an unchanged block
// is never sent again and a block the fallback checked is not taken as
// checked for grammar.

import { msg } from "../../base/i18n";
import { errorText } from "../../base/log";
import type { ProofMatch, ProofMode } from "./proofMatch";

export const BATCH_CHARS = 6000;
export const FALLBACK_NOTICE = msg("LanguageTool non raggiungibile: controllo con i dizionari personalizzati.");

export interface ProofCache {
  matches: Map<string, ProofMatch[]>;
  /** Keys of blocks under examination, never sent twice by overlapping runs. */
  pending: Set<string>;
}

/** Enough for every block of a long thesis; older entries go first past it. */
export const MAX_CACHED_BLOCKS = 20_000;

export const newProofCache = (): ProofCache => ({ matches: new Map(), pending: new Set() });

export const proofKey = (mode: ProofMode, lang: string, text: string) => `${mode}|${lang}|${text}`;

/** A block's cached matches: the mode's own, else those the fallback found. */
export function cachedMatches(cache: ProofCache, mode: ProofMode, lang: string, text: string): ProofMatch[] | undefined {
  return cache.matches.get(proofKey(mode, lang, text)) ?? (mode === "languagetool" ? cache.matches.get(proofKey("dictionaries", lang, text)) : undefined);
}

export interface ProofRunDeps {
  mode: ProofMode;
  lang: string;
  hasHunspell: boolean;
  languageTool(text: string, lang: string): Promise<ProofMatch[]>;
  dictionaries(text: string, lang: string): Promise<ProofMatch[]>;
  /** Called after each batch that found something, so underlines appear while the rest is checked, and once at the end. */
  redraw(): void;
  /** True once the editor is gone: the run stops and its results are dropped. */
  cancelled(): boolean;
}

/** Groups texts into batches under the character limit; a longer text goes alone. */
export function batches(texts: readonly string[], limit = BATCH_CHARS): string[][] {
  const out: string[][] = [];
  let batch: string[] = [];
  let size = 0;
  for (const text of texts) {
    if (batch.length > 0 && size + text.length >= limit) {
      out.push(batch);
      batch = [];
      size = 0;
    }
    batch.push(text);
    size += text.length + 2;
  }
  if (batch.length > 0) out.push(batch);
  return out;
}

/** Runs over the given block texts (those in view first); answers the error for the status line, or null. */
export async function runProof(texts: readonly string[], cache: ProofCache, deps: ProofRunDeps): Promise<string | null> {
  const { mode, lang } = deps;
  const todo = [...new Set(texts)].filter((text) => {
    const key = proofKey(mode, lang, text);
    return text.trim().length > 1 && !cache.matches.has(key) && !cache.pending.has(key);
  });
  if (todo.length === 0) {
    deps.redraw();
    return null;
  }
  let fellBack = false;
  for (const batch of batches(todo)) {
    const keys = batch.map((text) => proofKey(mode, lang, text));
    for (const k of keys) cache.pending.add(k);
    const joined = batch.join("\n\n");
    let found: ProofMatch[];
    let usedMode = mode;
    try {
      if (mode === "languagetool") {
        try {
          found = await deps.languageTool(joined, lang);
        } catch (error) {
          if (!deps.hasHunspell) throw error;
          fellBack = true;
          usedMode = "dictionaries";
          found = await deps.dictionaries(joined, lang);
        }
      } else {
        found = await deps.dictionaries(joined, lang);
      }
    } catch (error) {
      for (const k of keys) cache.pending.delete(k);
      return errorText(error);
    }
    for (const k of keys) cache.pending.delete(k);
    if (deps.cancelled()) return null;
    let start = 0;
    for (const text of batch) {
      const end = start + text.length;
      const own = found.filter((m) => m.offset >= start && m.offset + m.length <= end).map((m) => ({ ...m, offset: m.offset - start }));
      cache.matches.set(proofKey(usedMode, lang, text), own);
      if (cache.matches.size > MAX_CACHED_BLOCKS) cache.matches.delete(cache.matches.keys().next().value!);
      start = end + 2;
    }
    // Redrawing walks the whole chapter: only a batch with something to underline is worth it before the end.
    if (found.length > 0) deps.redraw();
  }
  deps.redraw();
  return fellBack ? FALLBACK_NOTICE : null;
}
