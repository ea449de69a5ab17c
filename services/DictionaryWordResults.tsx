// What the student's own thesauri and Wiktionary say about the word under the
// caret: asked 350 ms after the word settles, so moving through the text asks
// nothing, and dropped when the word changes before the answer comes.
import { useEffect, useState } from "react";
import { t } from "../base/i18n";
import type { SynonymResult } from "../aids/dictionaries/lookup";

export const LOOKUP_DELAY_MS = 350;

export type LookUpWord = (word: string, lang: string) => Promise<SynonymResult[]>;

const hasContent = (r: SynonymResult) => r.synonyms.length > 0 || r.antonyms.length > 0 || r.idioms.length > 0;

export interface DictionaryWordResultsProps {
  word: string;
  lang: string;
  lookUp: LookUpWord;
  onChoose(replacement: string): void;
}

export function DictionaryWordResults({ word, lang, lookUp, onChoose }: DictionaryWordResultsProps) {
  const [results, setResults] = useState<{ word: string; list: SynonymResult[] } | null>(null);
  useEffect(() => {
    setResults(null);
    if (Array.from(word).length < 2) return;
    let current = true;
    const timer = setTimeout(() => {
      lookUp(word, lang).then(
        (list) => {
          if (current) setResults({ word, list });
        },
        () => undefined,
      );
    }, LOOKUP_DELAY_MS);
    return () => {
      current = false;
      clearTimeout(timer);
    };
  }, [word, lang, lookUp]);

  if (!results || results.word !== word || results.list.length === 0) return null;
  const full = results.list.filter(hasContent);
  if (full.length === 0) return <p className="hint">{t("Nessun risultato nel dizionario aperto per questa parola.")}</p>;
  return (
    <div className="dictionary-results">
      {full.map((r) => (
        <div key={r.source} className="dictionary-result">
          {r.synonyms.length > 0 && (
            <>
              <h4>{t("Sinonimi")}</h4>
              <div className="chips">
                {r.synonyms.map((s) => (
                  <button key={s} type="button" className="chip" onClick={() => onChoose(s)}>
                    {s}
                  </button>
                ))}
              </div>
            </>
          )}
          {r.antonyms.length > 0 && (
            <>
              <h4>{t("Contrari")}</h4>
              <div className="chips">
                {r.antonyms.map((a) => (
                  <button key={a} type="button" className="chip" onClick={() => onChoose(a)}>
                    {a}
                  </button>
                ))}
              </div>
            </>
          )}
          {r.idioms.length > 0 && (
            <>
              <h4>{t("Modi di dire ed espressioni")}</h4>
              <ul>
                {r.idioms.map((i) => (
                  <li key={i}>{i}</li>
                ))}
              </ul>
            </>
          )}
          <p className="why">{t("Fonte: {src}", { src: r.source })}</p>
        </div>
      ))}
    </div>
  );
}
