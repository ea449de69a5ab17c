// Writing statistics as the store records them: per local hour the active seconds
// and the words added and removed, per local day the word total of the thesis.
import { contentWords, countWords } from "./textCount";
import type { Chapter, LanguageStats, StatsBucket, ThesisStats } from "./thesisTypes";

export function emptyStats(): ThesisStats {
  return { buckets: {}, daily: {}, exports: [], finalAt: null, freezeLog: [], byLang: {} };
}

const pad2 = (n: number) => String(n).padStart(2, "0");

/** Local date, YYYY-MM-DD: a writing day is the writer's day, not UTC's. */
export function dayKey(time: number): string {
  const d = new Date(time);
  return `${String(d.getFullYear()).padStart(4, "0")}-${pad2(d.getMonth() + 1)}-${pad2(d.getDate())}`;
}

/** Local date and hour, YYYY-MM-DDTHH. */
export function hourKey(time: number): string {
  return `${dayKey(time)}T${pad2(new Date(time).getHours())}`;
}

/** Words of the whole thesis as the statistics count them: every text and every title. */
export function thesisWordTotal(chapters: readonly Chapter[]): number {
  let total = 0;
  for (const chapter of chapters) total += contentWords(chapter.content) + countWords(chapter.title);
  return total;
}

function addToBucket<T extends LanguageStats>(stats: T, time: number, add: Partial<StatsBucket>): T {
  const key = hourKey(time);
  const old = stats.buckets[key] ?? { s: 0, a: 0, r: 0 };
  const bucket = { s: old.s + (add.s ?? 0), a: old.a + (add.a ?? 0), r: old.r + (add.r ?? 0) };
  return { ...stats, buckets: { ...stats.buckets, [key]: bucket } };
}

function setDaily<T extends LanguageStats>(stats: T, time: number, total: number): T {
  return { ...stats, daily: { ...stats.daily, [dayKey(time)]: total } };
}

/** A change of `delta` words (never 0) that left the thesis at `total` words. */
export function recordWordChange(stats: ThesisStats, time: number, delta: number, total: number): ThesisStats {
  const counted = addToBucket(stats, time, delta > 0 ? { a: delta } : { r: -delta });
  return setDaily(counted, time, total);
}

/** Active seconds; the day's total is only taken when the day has none yet, since writing time alone changes no words. */
export function recordActiveSeconds(stats: ThesisStats, time: number, seconds: number, total: () => number): ThesisStats {
  const counted = addToBucket(stats, time, { s: seconds });
  return Object.hasOwn(counted.daily, dayKey(time)) ? counted : setDaily(counted, time, total());
}

export function recordLanguageActivity(
  stats: ThesisStats,
  lang: string,
  time: number,
  activity: Partial<StatsBucket>,
  dailyTotal?: number,
): ThesisStats {
  const own: LanguageStats = Object.hasOwn(stats.byLang, lang) ? stats.byLang[lang]! : { buckets: {}, daily: {} };
  let next = addToBucket(own, time, activity);
  if (dailyTotal !== undefined) next = setDaily(next, time, dailyTotal);
  return { ...stats, byLang: { ...stats.byLang, [lang]: next } };
}
