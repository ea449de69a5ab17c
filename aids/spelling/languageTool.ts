// The LanguageTool client: one paced POST to /v2/check per batch of text.

import { errorText } from "../../base/log";
import { LANGUAGETOOL_BASE_URL } from "../../core/config";
import { languageToolCode } from "./languageToolCodes";
import type { Pacer } from "./pacer";
import type { ProofKind, ProofMatch } from "./proofMatch";

export interface LanguageToolSettings {
  ltServer: string;
  ltUser: string;
  ltKey: string;
}

export interface LanguageToolDeps {
  post(url: string, headers: [string, string][], body: string): Promise<{ status: number; body: string }>;
  pacer: Pacer;
  /** Read at each request, so a changed server or key applies at once. */
  settings(): LanguageToolSettings;
  log(tag: string, detail: string): void;
}

/** The server's root with "/v2/check"; a stored address that already ends in "/v2" is not doubled. */
export function checkUrl(server: string): string {
  const base = (server.trim() || LANGUAGETOOL_BASE_URL).replace(/\/$/, "").replace(/\/v2$/, "");
  return `${base}/v2/check`;
}

/** A key may travel only encrypted, or to this very machine. */
export function mayCarryKey(url: string): boolean {
  try {
    const { protocol, hostname } = new URL(url);
    return protocol === "https:" || hostname === "localhost" || hostname === "[::1]" || /^127\./.test(hostname);
  } catch {
    return false;
  }
}

const STYLE_CATEGORIES = new Set(["STYLE", "REDUNDANCY", "REPETITIONS_STYLE"]);

function kindOf(rule: Record<string, unknown>): ProofKind {
  const issue = rule.issueType;
  const category = (rule.category as { id?: unknown } | undefined)?.id;
  if (issue === "misspelling") return "spelling";
  if (issue === "style" || issue === "locale-violation" || STYLE_CATEGORIES.has(String(category))) return "style";
  return "grammar";
}

export function parseMatches(body: string): ProofMatch[] {
  let json: unknown;
  try {
    json = JSON.parse(body);
  } catch (error) {
    throw new Error(`LanguageTool: ${errorText(error)}`);
  }
  const matches = (json as { matches?: unknown } | null)?.matches;
  // An answer without the list says nothing about the text: it is no "all clear".
  if (!Array.isArray(matches)) throw new Error("LanguageTool: no matches");
  return matches.flatMap((m): ProofMatch[] => {
    if (typeof m !== "object" || m === null) return [];
    const o = m as Record<string, unknown>;
    if (typeof o.offset !== "number" || typeof o.length !== "number") return [];
    const rule = (typeof o.rule === "object" && o.rule !== null ? o.rule : {}) as Record<string, unknown>;
    const replacements = Array.isArray(o.replacements) ? o.replacements : [];
    return [
      {
        offset: o.offset,
        length: o.length,
        message: typeof o.message === "string" ? o.message : "",
        short: typeof o.shortMessage === "string" ? o.shortMessage : "",
        replacements: replacements.slice(0, 6).map((r) => String((r as { value?: unknown })?.value ?? "")),
        kind: kindOf(rule),
        ruleId: typeof rule.id === "string" ? rule.id : "",
      },
    ];
  });
}

export function createLanguageTool(deps: LanguageToolDeps) {
  return async function check(text: string, lang: string): Promise<ProofMatch[]> {
    const code = languageToolCode(lang);
    if (!code || text.trim() === "") return [];
    const { ltServer, ltUser, ltKey } = deps.settings();
    const url = checkUrl(ltServer);
    const form = new URLSearchParams({ text, language: code, level: "picky" });
    if (ltUser !== "" && ltKey !== "") {
      if (mayCarryKey(url)) {
        form.set("username", ltUser);
        form.set("apiKey", ltKey);
      } else {
        deps.log("languagetool", "premium key not sent over plain http");
      }
    }
    const body = form.toString();
    await deps.pacer.wait(new TextEncoder().encode(body).length);
    const answer = await deps.post(url, [["Content-Type", "application/x-www-form-urlencoded"], ["Accept", "application/json"]], body);
    if (answer.status === 429) throw new Error("LanguageTool 429");
    if (answer.status < 200 || answer.status > 299) throw new Error(`LanguageTool ${answer.status}`);
    return parseMatches(answer.body);
  };
}
