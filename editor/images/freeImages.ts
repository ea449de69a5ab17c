// The free-image search: a catalogue of Creative Commons and public-domain images
// (Openverse), asked through the app's network helpers. Its answers are outside
// data: every field is checked, and a result that lacks one still shows what it has.
import { msg, t } from "../../base/i18n";
import type { Fetched } from "../../core/fileBridge";
import { isRecord } from "../../base/guards";
import { keepImage, type ImageCodec, type KeptImage, type NewImage } from "./importImage";
import { LICENSES, licenseFromText, licenseInfo } from "./licences";

export const PAGE_SIZE = 20;

export type LicenceChoice = "modification" | "commercial" | "all";

export const LICENCE_CHOICES: readonly { id: LicenceChoice; label: () => string }[] = [
  { id: "modification", label: () => t("Posso ritagliarle e modificarle") },
  { id: "commercial", label: () => t("Anche per uso commerciale") },
  { id: "all", label: () => t("Tutte le licenze libere") },
];

const LICENSE_TYPE: Readonly<Record<LicenceChoice, string | null>> = {
  modification: "modification",
  commercial: "commercial,modification",
  all: null,
};

export interface FreeImage {
  id: string;
  title: string;
  creator: string;
  /** The page the image comes from. */
  landingUrl: string;
  imageUrl: string;
  thumbnailUrl: string;
  /** The catalogue's own licence code, e.g. "by-sa". */
  license: string;
  licenseVersion: string;
  licenseUrl: string;
  source: string;
}

export interface FreeImageDeps {
  fetchJson(url: string): Promise<unknown>;
  fetchUrl(url: string): Promise<Fetched>;
  /** The endpoint's base address; the images endpoint is under it. */
  base: string;
  codec: ImageCodec;
}

export const SEARCH_FAILED = msg("Ricerca non riuscita. Controlla la connessione a internet e riprova.");

/** The address of one page of results. */
export function searchUrl(base: string, query: string, page: number, choice: LicenceChoice): string {
  const params = new URLSearchParams({ q: query.trim(), page_size: String(PAGE_SIZE), page: String(page), mature: "false" });
  const type = LICENSE_TYPE[choice];
  if (type) params.set("license_type", type);
  return `${base.replace(/\/+$/, "")}/images/?${params}`;
}

const text = (value: unknown) => (typeof value === "string" ? value.trim() : typeof value === "number" ? String(value) : "");

/** Only web addresses are followed: an answer must not point the app at a file or a script. */
function webAddress(value: unknown): string {
  const candidate = text(value);
  try {
    const url = new URL(candidate);
    return url.protocol === "https:" || url.protocol === "http:" ? url.href : "";
  } catch {
    return "";
  }
}

/** The results of one answer, in order; whatever is not a usable result is left out. */
export function readResults(answer: unknown): FreeImage[] {
  if (!isRecord(answer) || !Array.isArray(answer.results)) return [];
  const results: FreeImage[] = [];
  for (const item of answer.results) {
    if (!isRecord(item)) continue;
    const image: FreeImage = {
      id: text(item.id),
      title: text(item.title),
      creator: text(item.creator),
      landingUrl: webAddress(item.foreign_landing_url),
      imageUrl: webAddress(item.url),
      thumbnailUrl: webAddress(item.thumbnail),
      license: text(item.license).toLowerCase(),
      licenseVersion: text(item.license_version),
      licenseUrl: webAddress(item.license_url),
      source: text(item.source) || text(item.provider),
    };
    if (image.imageUrl || image.thumbnailUrl) results.push(image);
  }
  return results;
}

/** One page of results; fails with the search's own message whatever went wrong on the way. */
export async function searchFreeImages(deps: Pick<FreeImageDeps, "fetchJson" | "base">, query: string, page: number, choice: LicenceChoice): Promise<FreeImage[]> {
  let answer: unknown;
  try {
    answer = await deps.fetchJson(searchUrl(deps.base, query, page, choice));
  } catch {
    throw new Error(SEARCH_FAILED);
  }
  return readResults(answer);
}

/** "Altri risultati" is offered while every page so far came back full. */
export function hasMore(resultCount: number, pagesLoaded: number): boolean {
  return pagesLoaded > 0 && resultCount >= PAGE_SIZE * pagesLoaded;
}

/** The badge of a result: our short name of its licence and the catalogue's version. */
export function licenceBadge(image: FreeImage): string {
  return [licenseInfo(licenseFromText(image.license)).short(), image.licenseVersion].filter(Boolean).join(" ");
}

/** The media type of an answer, without its parameters; JPEG when the server names none. */
export function answerType(contentType: string): string {
  return contentType.split(";")[0]!.trim().toLowerCase() || "image/jpeg";
}

/** The full image, or its thumbnail when the full one cannot be had, as a new library record. */
export async function downloadFreeImage(image: FreeImage, deps: Pick<FreeImageDeps, "fetchUrl" | "codec">): Promise<NewImage> {
  let kept: KeptImage | null = null;
  let failure: unknown = new Error(SEARCH_FAILED);
  for (const url of [image.imageUrl, image.thumbnailUrl]) {
    if (!url) continue;
    try {
      const fetched = await deps.fetchUrl(url);
      kept = await keepImage(fetched.bytes, answerType(fetched.contentType), deps.codec);
      break;
    } catch (error) {
      failure = error;
    }
  }
  if (!kept) throw failure instanceof Error ? failure : new Error(String(failure));
  const license = licenseFromText(image.license);
  return {
    name: image.title || t("Immagine"),
    ...kept,
    license,
    author: image.creator,
    sourceUrl: image.landingUrl,
    licenseUrl: image.licenseUrl || LICENSES[license].deed,
    licenseVerified: license !== "unknown",
  };
}

/** The toast after a result was added. */
export function addedText(image: Pick<NewImage, "license" | "author">): string {
  const info = [licenseInfo(image.license).short(), image.author].filter(Boolean).join(", ");
  return t("Immagine aggiunta ({info})", { info });
}
