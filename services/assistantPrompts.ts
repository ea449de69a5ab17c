// The fixed prompts of the writing assistant, and how its answers are read.
import { msg } from "../base/i18n";

/** The English name of a language code, as the service is told which language to write in. */
function englishName(code: string): string {
  try {
    return new Intl.DisplayNames(["en"], { type: "language" }).of(code) ?? code;
  } catch {
    return code;
  }
}

export function tutorSystemPrompt(code: string): string {
  const lang = `${englishName(code)} (${code})`;
  return [
    `You are an expert academic writing tutor helping a university student write a thesis in ${lang}.`,
    `Always answer in ${lang} (explanations included), with a formal academic register appropriate to that language.`,
    "Reply ONLY with a JSON object matching the requested shape. No markdown fences, no extra text.",
  ].join("\n");
}

export function wordPrompt(word: string, sentence: string): string {
  return `Word: «${word}»\nSentence where it appears: «${sentence}»\n\nGive, for this meaning in context: up to 10 synonyms suitable for an academic text (each with a very short note on nuance or register when useful), up to 6 antonyms, and up to 6 idioms, set phrases or collocations of the language that use this word or express the same idea (each with a short meaning). Shape: {"synonyms":[{"word":"","note":""}],"antonyms":[""],"idioms":[{"text":"","meaning":""}]}`;
}

export function rewritePrompt(sentence: string, paragraph: string): string {
  return `Paragraph (context): «${paragraph}»\nSentence to improve: «${sentence}»\n\nSuggest up to 3 improved versions of the sentence only (clearer, more precise, better academic style, correct grammar), keeping the meaning and any citations or references. For each, explain in one short sentence what improves. Shape: {"rewrites":[{"text":"","why":""}]}`;
}

export function conceptPrompt(paragraph: string): string {
  return `Paragraph: «${paragraph}»\n\nAct as a thesis supervisor. In "summary" restate in one sentence the concept the student is trying to express. In "advice" give 3 to 5 concrete suggestions to strengthen the concept (clarity, logical structure, missing definitions, evidence or sources to add, counter-arguments, transitions). In "rewrite" propose an improved version of the paragraph that keeps the student’s content and voice. Shape: {"summary":"","advice":[""],"rewrite":""}`;
}

export function liveCheckPrompt(sentence: string, paragraph: string): string {
  return `Paragraph so far: «${paragraph}»\nSentence just written: «${sentence}»\n\nIf the sentence is already clear, correct and well written for an academic thesis, reply {"ok":true}. Otherwise reply {"ok":false,"suggestion":"<improved sentence>","why":"<one short reason>"}. Be selective: suggest only real improvements (clarity, precision, grammar, register, wordiness).`;
}

/** The object from the first "{" to the last "}"; a parse error surfaces as it is. */
export function extractAssistantJson(answer: string): Record<string, unknown> {
  const start = answer.indexOf("{");
  const end = answer.lastIndexOf("}");
  if (start < 0 || end < start) throw new Error(msg("Risposta dell’IA non valida"));
  const value: unknown = JSON.parse(answer.slice(start, end + 1));
  if (typeof value !== "object" || value === null || Array.isArray(value)) throw new Error(msg("Risposta dell’IA non valida"));
  return value as Record<string, unknown>;
}

// Answers are data from outside: each field is taken only when it has the expected
// type, so a confused reply shows less rather than something broken.
const text = (value: unknown): string => (typeof value === "string" ? value : "");
const list = (value: unknown): unknown[] => (Array.isArray(value) ? value : []);
const record = (value: unknown): Record<string, unknown> =>
  typeof value === "object" && value !== null ? (value as Record<string, unknown>) : {};

export interface WordAlternatives {
  synonyms: { word: string; note: string }[];
  antonyms: string[];
  idioms: { text: string; meaning: string }[];
}

export function readWordAlternatives(json: Record<string, unknown>): WordAlternatives {
  return {
    synonyms: list(json.synonyms)
      .map((s) => (typeof s === "string" ? { word: s, note: "" } : { word: text(record(s).word), note: text(record(s).note) }))
      .filter((s) => s.word.trim() !== ""),
    antonyms: list(json.antonyms).map(text).filter((a) => a.trim() !== ""),
    idioms: list(json.idioms)
      .map((i) => ({ text: text(record(i).text), meaning: text(record(i).meaning) }))
      .filter((i) => i.text.trim() !== ""),
  };
}

export interface Rewrite {
  text: string;
  why: string;
}

export function readRewrites(json: Record<string, unknown>): Rewrite[] {
  return list(json.rewrites)
    .map((r) => ({ text: text(record(r).text), why: text(record(r).why) }))
    .filter((r) => r.text.trim() !== "");
}

export interface ConceptAdvice {
  summary: string;
  advice: string[];
  rewrite: string;
}

export function readConceptAdvice(json: Record<string, unknown>): ConceptAdvice {
  return { summary: text(json.summary), advice: list(json.advice).map(text).filter((a) => a.trim() !== ""), rewrite: text(json.rewrite) };
}

export interface LiveSuggestion {
  suggestion: string;
  why: string;
}

export function readLiveCheck(json: Record<string, unknown>): LiveSuggestion | null {
  if (json.ok === true) return null;
  const suggestion = text(json.suggestion);
  if (suggestion.trim() === "") return null;
  return { suggestion, why: text(json.why) };
}
