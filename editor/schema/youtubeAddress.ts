// YouTube addresses: which ones the video node accepts, the privacy-enhanced embed
// address it shows, and the way back from an embed address to the page address.

const HOSTS = /^(?:www\.|m\.|music\.)?(?:youtube\.com|youtube-nocookie\.com)$/i;
const VIDEO_ID = /^[A-Za-z0-9_-]{6,20}$/;
const LIST_ID = /^[A-Za-z0-9_-]{2,64}$/;
const EMBED_BASE = "https://www.youtube-nocookie.com/embed/";

export interface YoutubeTarget {
  video: string | null;
  list: string | null;
  start: number;
}

function parseUrl(url: string): URL | null {
  const trimmed = url.trim();
  if (trimmed === "") return null;
  try {
    return new URL(/^[a-z][a-z0-9+.-]*:\/\//i.test(trimmed) ? trimmed : `https://${trimmed}`);
  } catch {
    return null;
  }
}

function seconds(value: string | null): number {
  if (!value) return 0;
  if (/^\d+$/.test(value)) return Number(value);
  const m = /^(?:(\d+)h)?(?:(\d+)m)?(?:(\d+)s)?$/.exec(value);
  if (!m) return 0;
  return Number(m[1] ?? 0) * 3600 + Number(m[2] ?? 0) * 60 + Number(m[3] ?? 0);
}

/** What a watch, short, embed, shorts, live or playlist address points at; null for anything else. */
export function parseYoutubeAddress(url: string): YoutubeTarget | null {
  const u = parseUrl(url);
  if (!u || (u.protocol !== "https:" && u.protocol !== "http:")) return null;
  const params = u.searchParams;
  const list = params.get("list");
  const start = seconds(params.get("start") ?? params.get("t"));
  const validList = list !== null && LIST_ID.test(list) ? list : null;
  const video = (id: string | undefined): YoutubeTarget | null =>
    id !== undefined && VIDEO_ID.test(id) ? { video: id, list: validList, start } : null;
  const parts = u.pathname.split("/").filter(Boolean);
  if (/^youtu\.be$/i.test(u.hostname)) return parts.length === 1 ? video(parts[0]) : null;
  if (!HOSTS.test(u.hostname)) return null;
  const [first, second] = parts;
  if (first === "watch" && parts.length === 1) return video(params.get("v") ?? undefined);
  if ((first === "embed" || first === "shorts" || first === "live") && parts.length === 2) {
    if (first === "embed" && second === "videoseries") return validList ? { video: null, list: validList, start: 0 } : null;
    return video(second);
  }
  if (first === "playlist" && parts.length === 1) return validList ? { video: null, list: validList, start: 0 } : null;
  return null;
}

export function isYoutubeAddress(url: unknown): url is string {
  return typeof url === "string" && parseYoutubeAddress(url) !== null;
}

/** The privacy-enhanced player address for a video page address; null when it is not one. */
export function youtubeEmbedUrl(src: string, start = 0): string | null {
  const target = parseYoutubeAddress(src);
  if (!target) return null;
  const query = new URLSearchParams();
  if (target.video === null) {
    query.set("list", target.list!);
    return `${EMBED_BASE}videoseries?${query}`;
  }
  if (target.list) query.set("list", target.list);
  const at = Number.isInteger(start) && start > 0 ? start : target.start;
  if (at > 0) query.set("start", String(at));
  const rest = query.toString();
  return `${EMBED_BASE}${target.video}${rest ? `?${rest}` : ""}`;
}

/** The page address and start second behind an embed (or any accepted) address. */
export function youtubePageAddress(url: string): { src: string; start: number } | null {
  const target = parseYoutubeAddress(url);
  if (!target) return null;
  if (target.video === null) return { src: `https://www.youtube.com/playlist?list=${target.list}`, start: 0 };
  const list = target.list ? `&list=${target.list}` : "";
  return { src: `https://www.youtube.com/watch?v=${target.video}${list}`, start: target.start };
}
