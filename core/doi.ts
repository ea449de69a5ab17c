// A DOI names one work however it was pasted: bare, behind a resolver address or
// after a "doi:" label. Records keep it bare and compare it without regard to
// case, which DOIs do not have.

const RESOLVER = /^(?:https?:\/\/)?(?:www\.|dx\.)?doi\.org\//i;
const LABEL = /^doi:\s*/i;

function decoded(text: string): string {
  try {
    return decodeURIComponent(text);
  } catch {
    return text;
  }
}

/**
 * The DOI without what was written in front of it. Text that is no DOI once
 * that is gone ("in stampa", an old hand-typed note) is kept exactly as it was.
 */
export function bareDoi(doi: string): string {
  const trimmed = doi.trim();
  let rest = trimmed.replace(LABEL, "");
  if (RESOLVER.test(rest)) rest = decoded(rest.replace(RESOLVER, ""));
  rest = rest.trim();
  return /^10\.\S/.test(rest) ? rest : trimmed;
}

/** What two records' DOIs are compared by. */
export function doiKey(doi: string): string {
  return bareDoi(doi).toLowerCase();
}
