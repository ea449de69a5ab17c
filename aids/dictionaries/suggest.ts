// Suggestions for a word no dictionary accepts. They are computed only when the
// user asks (a popover opens), capped in number and in time, because every
// candidate costs a full check and a long misspelling has thousands of them.

export const MAX_SUGGESTIONS = 6;
export const SUGGESTION_TIME_MS = 120;
const DEFAULT_TRY = "esianrtolcdupmghbfvkwzxyjq";

export interface SuggestSource {
  accepts(word: string): boolean;
  rep: readonly (readonly [string, string])[];
  tryChars: string;
}

function* repCandidates(word: string, rep: SuggestSource["rep"]): Generator<string> {
  for (const [from, to] of rep) {
    if (from === "") continue;
    for (let at = word.indexOf(from); at >= 0; at = word.indexOf(from, at + 1)) {
      yield word.slice(0, at) + to + word.slice(at + from.length);
    }
  }
}

function* editCandidates(word: string, alphabet: readonly string[]): Generator<string> {
  const chars = Array.from(word);
  const join = (list: string[]) => list.join("");
  for (let i = 0; i + 1 < chars.length; i++) {
    const swapped = [...chars];
    [swapped[i], swapped[i + 1]] = [chars[i + 1]!, chars[i]!];
    yield join(swapped);
  }
  for (let i = 0; i < chars.length; i++) yield join(chars.filter((_, j) => j !== i));
  for (let i = 0; i < chars.length; i++) {
    for (const letter of alphabet) {
      if (letter === chars[i]) continue;
      yield join(chars.map((c, j) => (j === i ? letter : c)));
    }
  }
  for (let i = 0; i <= chars.length; i++) {
    for (const letter of alphabet) yield join([...chars.slice(0, i), letter, ...chars.slice(i)]);
  }
}

const hasUpperAfterFirst = (word: string) => {
  const rest = Array.from(word).slice(1).join("");
  return rest !== rest.toLowerCase();
};

const startsUpper = (word: string) => {
  const first = Array.from(word)[0] ?? "";
  return first !== first.toLowerCase();
};

const upperFirst = (word: string) => {
  const [first = "", ...rest] = Array.from(word);
  return first.toUpperCase() + rest.join("");
};

/** Up to six accepted respellings, in the order the candidates are generated. */
export function suggest(source: SuggestSource, word: string, now: () => number, limitMs = SUGGESTION_TIME_MS): string[] {
  if (word === "" || word.length > 100) return [];
  const started = now();
  const taken: string[] = [];
  const mixedCase = hasUpperAfterFirst(word);
  // Case is judged as each candidate is taken, so a dropped one leaves its place to the next.
  const take = (candidate: string): boolean => {
    if (candidate === word || taken.includes(candidate)) return false;
    if (!mixedCase && hasUpperAfterFirst(candidate)) return false;
    taken.push(candidate);
    return taken.length >= MAX_SUGGESTIONS;
  };
  const alphabet = [...new Set(Array.from((source.tryChars || DEFAULT_TRY).toLowerCase() + word.toLowerCase()))];
  const timedOut = () => now() - started >= limitMs;
  let tried = 0;
  // The clock is read every few candidates: a check is quick, a clock read is not free.
  const late = () => ++tried % 16 === 0 && timedOut();
  for (const candidates of [repCandidates(word, source.rep), editCandidates(word, alphabet)]) {
    for (const candidate of candidates) {
      if (late()) return finish(taken, word);
      if (candidate.startsWith("-") || candidate.endsWith("-") || candidate === word || taken.includes(candidate)) continue;
      if (source.accepts(candidate) && take(candidate)) return finish(taken, word);
    }
  }
  const chars = Array.from(word);
  for (let at = 3; at <= chars.length - 3; at++) {
    if (late()) break;
    const left = chars.slice(0, at).join("");
    const right = chars.slice(at).join("");
    if (left.length > 1 && right.length > 1 && source.accepts(left) && source.accepts(right) && take(`${left} ${right}`)) break;
  }
  return finish(taken, word);
}

function finish(taken: string[], word: string): string[] {
  return startsUpper(word) ? [...new Set(taken.map(upperFirst))] : taken;
}
