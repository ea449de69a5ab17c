// Link addresses: which ones may become a live link, and how the link dialog
// completes what the user typed.

const ALLOWED_SCHEMES = ["http", "https", "ftp", "ftps", "mailto", "tel", "callto", "sms", "cid", "xmpp"];

const NAMED_ENTITIES: Record<string, string> = { colon: ":", tab: "\t", newline: "\n", amp: "&", sol: "/" };

// Browsers ignore control characters and whitespace inside a scheme and decode
// entities in attributes, so "java&#x09;script:" and " JavaScript:" are the same
// scheme as "javascript:": look at the address the way the browser will.
function browserView(href: string): string {
  const decoded = href.replace(/&(#x[0-9a-f]+|#\d+|[a-z]+);?/gi, (whole, body: string) => {
    if (body[0] === "#") {
      const code = body[1] === "x" || body[1] === "X" ? parseInt(body.slice(2), 16) : parseInt(body.slice(1), 10);
      return Number.isFinite(code) && code <= 0x10ffff ? String.fromCodePoint(code) : "";
    }
    return NAMED_ENTITIES[body.toLowerCase()] ?? whole;
  });
  return decoded.replace(/[\u0000-\u0020\u007f-\u00a0\u1680\u180e\u2000-\u200f\u2028\u2029\u202f\u205f\u3000\ufeff]/g, "");
}

/** True for the allowed schemes and for addresses without a scheme (relative, `#…`, `www.…`). */
export function isAllowedLinkHref(href: unknown): href is string {
  if (typeof href !== "string" || href.trim() === "") return false;
  const seen = browserView(href);
  const scheme = /^([a-z][a-z0-9+.-]*):/i.exec(seen);
  if (!scheme) return true;
  return ALLOWED_SCHEMES.includes(scheme[1]!.toLowerCase());
}

/** The link dialog's rule: anything not starting with http:, https: or mailto: gets "https://". */
export function normalizeLinkAddress(address: string): string {
  const trimmed = address.trim();
  if (trimmed === "") return "";
  return /^(https?|mailto):/i.test(trimmed) ? trimmed : `https://${trimmed}`;
}
