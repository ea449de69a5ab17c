// Pasted HTML is outside input: Word, web pages and PDF viewers put comments,
// Office tags, heading levels the thesis does not use, styles and sometimes script
// in the clipboard. It is tidied as text, then sanitised before the editor parses it.
import DOMPurify from "dompurify";
import { parseYoutubeAddress } from "./youtubeAddress";

/** Comments and Word's `o:p` go; `h1` becomes `h2`; `h4`–`h6` become `h3`. */
export function cleanPastedHtml(html: string): string {
  return html
    .replace(/<!--[\s\S]*?(?:-->|$)/g, "")
    .replace(/<!\[(?:if|endif)[^\]]*\]>/gi, "")
    .replace(/<o:p\b[^>]*>[\s\S]*?<\/o:p\s*>/gi, "")
    .replace(/<\/?o:p\b[^>]*>/gi, "")
    .replace(/<(\/?)h1(?=[\s/>])/gi, "<$1h2")
    .replace(/<(\/?)h[4-6](?=[\s/>])/gi, "<$1h3");
}

type Purifier = ReturnType<typeof DOMPurify>;
let purifier: Purifier | null = null;

// A private instance, so the video hook never leaks into other users of the sanitiser.
function getPurifier(): Purifier {
  if (purifier) return purifier;
  const instance = DOMPurify(window);
  instance.addHook("uponSanitizeElement", (node, data) => {
    if (data.tagName !== "iframe") return;
    const el = node as Element;
    const inVideo = el.parentElement?.hasAttribute("data-youtube-video") ?? false;
    const src = el.getAttribute("src") ?? "";
    if (!inVideo || !/^https:\/\//i.test(src) || parseYoutubeAddress(src) === null) el.parentNode?.removeChild(el);
  });
  purifier = instance;
  return instance;
}

const FORBIDDEN_TAGS = ["style", "link", "meta", "base", "form", "input", "button", "textarea", "select", "object", "embed", "svg", "math", "video", "audio", "source", "template"];

/** Markup safe to hand to the editor's parser: no script, handlers, frames (except video players) or unsafe addresses. */
export function sanitizePastedHtml(html: string): string {
  return getPurifier().sanitize(html, {
    ADD_TAGS: ["iframe"],
    ADD_ATTR: ["allowfullscreen", "frameborder"],
    FORBID_TAGS: FORBIDDEN_TAGS,
    FORBID_ATTR: ["srcset", "formaction", "action", "xlink:href"],
    ALLOW_DATA_ATTR: true,
    WHOLE_DOCUMENT: false,
    RETURN_TRUSTED_TYPE: false,
  }) as string;
}
