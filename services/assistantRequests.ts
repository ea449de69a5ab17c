// The assistant's requests: each picks the service the student chose, sends the
// tutor prompt and reads the one JSON object of the answer.
import { msg } from "../base/i18n";
import { pickAi, type AiKind } from "./aiChoice";
import { callAi, type AiDeps, type CallOptions } from "./aiCall";
import {
  conceptPrompt,
  extractAssistantJson,
  liveCheckPrompt,
  readConceptAdvice,
  readLiveCheck,
  readRewrites,
  readWordAlternatives,
  rewritePrompt,
  tutorSystemPrompt,
  wordPrompt,
  type ConceptAdvice,
  type LiveSuggestion,
  type Rewrite,
  type WordAlternatives,
} from "./assistantPrompts";

export async function askAssistantJson(deps: AiDeps, user: string, lang: string, options: CallOptions = {}): Promise<Record<string, unknown>> {
  const settings = deps.settings();
  const kind = pickAi(settings.assistantAi, settings);
  if (!kind) throw new Error(msg("Nessuna IA configurata: aggiungi la chiave nelle impostazioni"));
  return extractAssistantJson(await callAi(deps, kind, tutorSystemPrompt(lang), user, options));
}

export async function askWordAlternatives(deps: AiDeps, word: string, sentence: string, lang: string, signal?: AbortSignal): Promise<WordAlternatives> {
  return readWordAlternatives(await askAssistantJson(deps, wordPrompt(word, sentence), lang, { fast: true, signal }));
}

export async function askRewrites(deps: AiDeps, sentence: string, paragraph: string, lang: string, signal?: AbortSignal): Promise<Rewrite[]> {
  return readRewrites(await askAssistantJson(deps, rewritePrompt(sentence, paragraph), lang, { fast: true, signal }));
}

export async function askConceptAdvice(deps: AiDeps, paragraph: string, lang: string, signal?: AbortSignal): Promise<ConceptAdvice> {
  return readConceptAdvice(await askAssistantJson(deps, conceptPrompt(paragraph), lang, { fast: false, signal }));
}

export async function askLiveCheck(deps: AiDeps, sentence: string, paragraph: string, lang: string, signal?: AbortSignal): Promise<LiveSuggestion | null> {
  return readLiveCheck(await askAssistantJson(deps, liveCheckPrompt(sentence, paragraph), lang, { fast: true, signal }));
}

/** The sentence every translation service is tried with: markup and a placeholder that must survive. */
export const TEST_SENTENCE = "La tesi analizza la <i>mobilità dolce</i> nelle città italiane<x id=\"0\"/>.";

const TEST_SYSTEM =
  "You translate academic text from Italian (it) into English (en). Keep every tag such as <i>, </i> and <x id=\"0\"/> exactly where it belongs. Reply with the translation only.";

/** "Prova": the chosen kind itself, never another; the answer is shown without its tags. */
export async function testAiService(deps: AiDeps, kind: AiKind): Promise<string> {
  const answer = await callAi(deps, kind, TEST_SYSTEM, TEST_SENTENCE, { fast: true });
  const plain = answer.replace(/<[^>]*>/g, "").trim();
  if (plain === "") throw new Error(msg("Il servizio di IA ha dato una risposta vuota."));
  return plain;
}
