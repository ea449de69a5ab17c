// "Assistente di scrittura": alternatives for the word, better versions of the
// sentence, advice for the paragraph, and the cards of the real-time suggestions.
import { useEffect, useRef, useState, type ReactNode } from "react";
import { DictionaryWordResults, type LookUpWord } from "./DictionaryWordResults";
import type { Editor } from "@tiptap/core";
import { t } from "../base/i18n";
import { useThesis, useThesisStore } from "../core/useThesis";
import { pickAi } from "./aiChoice";
import { AiCancelled } from "./aiCall";
import { useAiEnvironment, useAiSettings } from "./aiContext";
import { askConceptAdvice, askRewrites, askWordAlternatives } from "./assistantRequests";
import type { ConceptAdvice, Rewrite, WordAlternatives } from "./assistantPrompts";
import type { SuggestionCard } from "./assistantStore";
import { countWords } from "./blockText";
import { matchCapital, replaceInBlock, replaceSentenceAt, SENTENCE_CHANGED, type ReplaceResult } from "./replaceText";
import { useCurrentEditor, useWritingContext } from "./useWritingContext";
import { writingContext, type WritingContext } from "./writingContext";
import "./assistant.css";

type Action = "word" | "rewrite" | "concept";

function copy(text: string): void {
  void navigator.clipboard?.writeText(text).catch(() => undefined);
}

function Spinner() {
  return <span className="spinner" aria-hidden="true" />;
}

export interface AssistantPanelProps {
  /** The spelling checker's status line, shown under the title. */
  status?: ReactNode;
  /** The student's thesauri and Wiktionary, for the word under the caret. */
  lookUpWord?: LookUpWord;
}

export function AssistantPanel({ status, lookUpWord }: AssistantPanelProps = {}) {
  const env = useAiEnvironment();
  const thesisStore = useThesisStore();
  const lang = useThesis((s) => s.viewLang ?? s.project?.meta.languages.primary ?? "it");
  const editor = useCurrentEditor();
  const context = useWritingContext(editor, lang);
  const hasAi = useAiSettings((s) => pickAi(s.assistantAi, s) !== null);
  const realtime = useAiSettings((s) => s.realtimeSuggestions);
  const cards = useStoreCards();
  const [busy, setBusy] = useState<Action | null>(null);
  const [error, setError] = useState("");
  const [words, setWords] = useState<WordAlternatives | null>(null);
  const [rewrites, setRewrites] = useState<{ sentence: string; list: Rewrite[] } | null>(null);
  const [concept, setConcept] = useState<(ConceptAdvice & { paragraph: string }) | null>(null);
  const running = useRef(new Map<Action, AbortController>());

  const wordText = context?.word?.text ?? "";
  useEffect(() => {
    // Alternatives for another word would replace the wrong one.
    setWords(null);
    running.current.get("word")?.abort();
  }, [wordText]);
  useEffect(() => () => running.current.forEach((c) => c.abort()), []);

  async function run<T>(action: Action, ask: (signal: AbortSignal) => Promise<T>, done: (value: T) => void): Promise<void> {
    running.current.get(action)?.abort();
    const abort = new AbortController();
    running.current.set(action, abort);
    setBusy(action);
    setError("");
    try {
      done(await ask(abort.signal));
    } catch (failure) {
      if (!(failure instanceof AiCancelled)) setError(failure instanceof Error ? failure.message : String(failure));
    } finally {
      if (running.current.get(action) === abort) running.current.delete(action);
      setBusy(null);
    }
  }

  /** The context as the document stands now, for a replacement chosen later. */
  function freshContext(ed: Editor): WritingContext | null {
    return writingContext(ed.state, lang);
  }

  function apply(result: ReplaceResult, ed: Editor): boolean {
    // A locked chapter (approved, frozen, a PDF page's lock) takes no text from the panel either.
    if (!ed.isEditable) return false;
    if (!result.ok) {
      setError(result.message);
      return false;
    }
    ed.view.dispatch(result.tr.scrollIntoView());
    ed.view.focus();
    return true;
  }

  function replaceWord(replacement: string): void {
    const ed = editor;
    const now = ed && freshContext(ed);
    if (!ed || !now?.word) return;
    apply(replaceInBlock(ed.state, now.block, now.word.start, now.word.end, matchCapital(now.word.text, replacement, lang)), ed);
  }

  function replaceSentence(sentence: string, replacement: string): void {
    const ed = editor;
    const now = ed && freshContext(ed);
    if (!ed || !now) return;
    if (now.sentence.text !== sentence) return setError(SENTENCE_CHANGED);
    if (apply(replaceInBlock(ed.state, now.block, now.sentence.start, now.sentence.end, replacement), ed)) setRewrites(null);
  }

  function replaceParagraph(paragraph: string, replacement: string): void {
    const ed = editor;
    const now = ed && freshContext(ed);
    if (!ed || !now) return;
    if (now.block.text !== paragraph) return setError(SENTENCE_CHANGED);
    apply(replaceInBlock(ed.state, now.block, 0, now.block.text.length, replacement), ed);
  }

  function applyCard(card: SuggestionCard): void {
    env.assistant.getState().removeCard(card.id);
    const range = env.cardRange(card.id);
    if (!editor || !range) return setError(SENTENCE_CHANGED);
    const result = replaceSentenceAt(editor.state, range.from, range.to, card.sentence, card.suggestion);
    apply(result.ok ? result : { ok: false, message: SENTENCE_CHANGED }, editor);
  }

  const word = context?.word ?? null;
  const sentence = context?.sentence ?? null;
  const paragraph = context?.block.text ?? "";

  return (
    <section className="assistant-panel" aria-labelledby="assistant-title">
      <h2 id="assistant-title">{t("Assistente di scrittura")}</h2>
      {status}
      {!context && <p className="hint">{t("Fai clic su una parola o in una frase del testo: qui compaiono sinonimi, contrari e suggerimenti.")}</p>}
      {word && (
        <div className="assistant-word">
          <h3>
            {t("Parola")}: «{word.text}»
          </h3>
          {lookUpWord && <DictionaryWordResults word={word.text} lang={lang} lookUp={lookUpWord} onChoose={replaceWord} />}
          {hasAi && (
            <button
              type="button"
              disabled={busy === "word"}
              aria-busy={busy === "word"}
              onClick={() => {
                const now = (editor && freshContext(editor)) ?? context;
                if (!now?.word) return;
                void run("word", (signal) => askWordAlternatives(env.deps, now.word!.text, now.sentence.text, lang, signal), setWords);
              }}
            >
              {busy === "word" && <Spinner />}
              {t("Sinonimi, contrari e modi di dire con l’IA")}
            </button>
          )}
          {words && (
            <>
              {words.synonyms.length > 0 && (
                <>
                  <h4>{t("Sinonimi")} · {t("IA")}</h4>
                  <div className="chips">
                    {words.synonyms.map((s) => (
                      <button key={s.word} type="button" className="chip" title={s.note || undefined} onClick={() => replaceWord(s.word)}>
                        {s.word}
                        {s.note && ` · ${s.note}`}
                      </button>
                    ))}
                  </div>
                </>
              )}
              {words.antonyms.length > 0 && (
                <>
                  <h4>{t("Contrari")} · {t("IA")}</h4>
                  <div className="chips">
                    {words.antonyms.map((a) => (
                      <button key={a} type="button" className="chip" onClick={() => replaceWord(a)}>
                        {a}
                      </button>
                    ))}
                  </div>
                </>
              )}
              {words.idioms.length > 0 && (
                <>
                  <h4>{t("Modi di dire ed espressioni")} · {t("IA")}</h4>
                  <ul>
                    {words.idioms.map((i) => (
                      <li key={i.text}>
                        <strong>{i.text}</strong>
                        {i.meaning && ` — ${i.meaning}`}
                      </li>
                    ))}
                  </ul>
                </>
              )}
            </>
          )}
        </div>
      )}
      {sentence && sentence.text.length > 3 && (
        <div className="assistant-sentence">
          <p className="sentence">{sentence.text}</p>
          {hasAi && (
            <button
              type="button"
              disabled={busy === "rewrite"}
              aria-busy={busy === "rewrite"}
              onClick={() => {
                // The caret may have moved since the panel last settled: ask about where it is now.
                const now = (editor && freshContext(editor)) ?? context;
                if (!now) return;
                const asked = now.sentence.text;
                void run("rewrite", (signal) => askRewrites(env.deps, asked, now.block.text, lang, signal), (list) => setRewrites({ sentence: asked, list }));
              }}
            >
              {busy === "rewrite" && <Spinner />}
              {t("Come migliorare la frase")}
            </button>
          )}
          {rewrites && (
            <ul className="rewrites">
              {rewrites.list.map((r) => (
                <li key={r.text}>
                  <p>{r.text}</p>
                  {r.why && <p className="why">{r.why}</p>}
                  <button type="button" onClick={() => replaceSentence(rewrites.sentence, r.text)}>
                    {t("Sostituisci")}
                  </button>
                  <button type="button" onClick={() => copy(r.text)}>
                    {t("Copia")}
                  </button>
                </li>
              ))}
            </ul>
          )}
        </div>
      )}
      {context && hasAi && countWords(paragraph) > 12 && (
        <div className="assistant-concept">
          <button
            type="button"
            disabled={busy === "concept"}
            aria-busy={busy === "concept"}
            onClick={() => {
              const now = (editor && freshContext(editor)) ?? context;
              if (now) void run("concept", (signal) => askConceptAdvice(env.deps, now.block.text, lang, signal), (advice) => setConcept({ ...advice, paragraph: now.block.text }));
            }}
          >
            {busy === "concept" && <Spinner />}
            {t("Come rafforzare il concetto del paragrafo")}
          </button>
          {concept && (
            <div className="concept">
              <p>
                <strong>{concept.summary}</strong>
              </p>
              <ul>
                {concept.advice.map((a) => (
                  <li key={a}>{a}</li>
                ))}
              </ul>
              {concept.rewrite && (
                <>
                  <h4>{t("Versione proposta")}</h4>
                  <p>{concept.rewrite}</p>
                  <button type="button" onClick={() => replaceParagraph(concept.paragraph, concept.rewrite)}>
                    {t("Sostituisci il paragrafo")}
                  </button>
                  <button type="button" onClick={() => copy(concept.rewrite)}>
                    {t("Copia")}
                  </button>
                </>
              )}
            </div>
          )}
        </div>
      )}
      <div className="assistant-live">
        <h3>{t("Suggerimenti in tempo reale")}</h3>
        <label className="row">
          <input type="checkbox" checked={realtime} onChange={(event) => void env.updateSettings({ realtimeSuggestions: event.target.checked })} />
          {realtime ? t("attivi") : t("spenti")}
        </label>
        {!hasAi && (
          <>
            <p className="hint">
              {t(
                "Per riformulare frasi, rafforzare i concetti e ricevere suggerimenti mentre scrivi serve un servizio di intelligenza artificiale: Claude, oppure uno gratuito (Google Gemini, Groq, OpenRouter) o uno che gira sul tuo computer (Ollama).",
              )}
            </p>
            <button type="button" onClick={() => thesisStore.getState().openDialog("thesisSettings", { tab: "app" })}>
              {t("Collega un servizio di IA")}
            </button>
          </>
        )}
        {hasAi && realtime && cards.length === 0 && (
          <p className="hint">{t("Quando finisci una frase, l’assistente la rilegge e propone un miglioramento solo se serve davvero.")}</p>
        )}
        {cards.map((card) => (
          <article key={card.id} className="suggestion-card">
            <h4>{t("Hai scritto")}</h4>
            <p>{card.sentence}</p>
            <h4>{t("Proposta")}</h4>
            <p>{card.suggestion}</p>
            {card.why && <p className="why">{card.why}</p>}
            <button type="button" onClick={() => applyCard(card)}>
              {t("Applica")}
            </button>
            <button type="button" onClick={() => env.assistant.getState().removeCard(card.id)}>
              {t("Ignora")}
            </button>
          </article>
        ))}
      </div>
      {error && (
        <p className="error" role="alert">
          {t(error)}{" "}
          <button type="button" aria-label={t("Chiudi")} onClick={() => setError("")}>
            ×
          </button>
        </p>
      )}
    </section>
  );
}

function useStoreCards(): SuggestionCard[] {
  const env = useAiEnvironment();
  const [cards, setCards] = useState(() => env.assistant.getState().cards);
  useEffect(() => env.assistant.subscribe((s) => setCards(s.cards)), [env.assistant]);
  return cards;
}
