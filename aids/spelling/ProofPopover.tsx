// The popover of an underlined stretch: the problem, the replacements and the
// actions. Suggestions of the dictionary check are computed only here, when
// the popover opens, never during a check.

import type { EditorView } from "@tiptap/pm/view";
import { useEffect, useState } from "react";
import { useStore } from "zustand";
import { t } from "../../base/i18n";
import { DICTIONARY_RULE, ignoreKey } from "./proofMatch";
import type { ProofPopover as PopoverState, ProofStore } from "./proofStore";
import { ignoreMatch } from "./proofStore";

export interface ProofPopoverProps {
  store: ProofStore;
  view(): EditorView | null;
  suggest(word: string): Promise<string[]>;
  onAddWord(word: string): void;
  /** Opens the assistant with the matched text; wired by the assistant when it exists. */
  onAssistant?: (popover: PopoverState) => void;
  /** After "Ignora": the underlines are drawn again without the match. */
  onIgnored(): void;
}

const HEADINGS = { spelling: () => t("Ortografia"), grammar: () => t("Grammatica"), style: () => t("Stile") } as const;

export function ProofPopover({ store, view, suggest, onAddWord, onAssistant, onIgnored }: ProofPopoverProps) {
  const popover = useStore(store, (s) => s.popover);
  const [suggested, setSuggested] = useState<string[] | null>(null);
  const close = () => store.setState({ popover: null });

  useEffect(() => {
    setSuggested(null);
    if (!popover || popover.spec.match.ruleId !== DICTIONARY_RULE || popover.spec.match.replacements.length > 0) return;
    let live = true;
    void suggest(popover.spec.text).then((list) => live && setSuggested(list));
    return () => {
      live = false;
    };
  }, [popover, suggest]);

  useEffect(() => {
    if (!popover) return;
    const onKey = (e: KeyboardEvent) => e.key === "Escape" && close();
    const onDown = (e: MouseEvent) => {
      const target = e.target instanceof Element ? e.target : null;
      if (!target?.closest(".proof-popover, .proof")) close();
    };
    document.addEventListener("keydown", onKey);
    document.addEventListener("mousedown", onDown);
    return () => {
      document.removeEventListener("keydown", onKey);
      document.removeEventListener("mousedown", onDown);
    };
  });

  if (!popover) return null;
  const { match, text } = popover.spec;
  const replacements = match.replacements.length > 0 ? match.replacements : (suggested ?? []);

  const replace = (value: string) => {
    const v = view();
    // The text may have changed since the click: replace only what was underlined.
    if (v && v.state.doc.textBetween(popover.from, popover.to) === text) {
      const tr = value === "" ? v.state.tr.delete(popover.from, popover.to) : v.state.tr.insertText(value, popover.from, popover.to);
      v.dispatch(tr);
      v.focus();
    }
    close();
  };

  return (
    <div className="proof-popover" role="dialog" aria-label={HEADINGS[match.kind]()} style={{ left: popover.left, top: popover.top }}>
      <h4>{HEADINGS[match.kind]()}</h4>
      <p>{match.message}</p>
      {replacements.length > 0 && (
        <div className="proof-replacements">
          {replacements.map((r) => (
            <button type="button" key={r} onClick={() => replace(r)}>
              {r === "" ? t("(elimina)") : r}
            </button>
          ))}
        </div>
      )}
      <div className="proof-actions">
        {match.kind === "spelling" && (
          <button
            type="button"
            onClick={() => {
              onAddWord(text);
              close();
            }}
          >
            {t("Aggiungi al dizionario")}
          </button>
        )}
        <button
          type="button"
          onClick={() => {
            ignoreMatch(store, ignoreKey(match.ruleId, text));
            onIgnored();
          }}
        >
          {t("Ignora")}
        </button>
        {onAssistant && (
          <button
            type="button"
            onClick={() => {
              close();
              onAssistant(popover);
            }}
          >
            {t("Assistente")}
          </button>
        )}
      </div>
    </div>
  );
}
