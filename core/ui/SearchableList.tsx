// A panel's list with its search field and empty state. The field appears once
// the list is long enough to need one; an empty list says whether the search
// found nothing or there is nothing yet.
import { useState, type ReactNode } from "react";
import { t } from "../../base/i18n";
import "./panels.css";

export interface SearchableListProps<T> {
  items: readonly T[];
  /** The field shows from this many items on. */
  searchFrom: number;
  search: (items: readonly T[], query: string) => readonly T[];
  /** The field's label and placeholder. */
  searchLabel: string;
  /** What the panel says while it holds nothing. */
  emptyText: string;
  listClassName: string;
  /** The list's items for the entries shown. */
  children: (shown: readonly T[]) => ReactNode;
}

export function SearchableList<T>({ items, searchFrom, search, searchLabel, emptyText, listClassName, children }: SearchableListProps<T>) {
  const [query, setQuery] = useState("");
  const searchable = items.length >= searchFrom;
  // A list that shrank below the threshold shows whole again, whatever was typed.
  const searching = searchable && query.trim() !== "";
  const shown = searching ? search(items, query) : items;
  return (
    <>
      {searchable && (
        <input
          type="search"
          className="search"
          aria-label={searchLabel}
          placeholder={searchLabel}
          value={query}
          onChange={(event) => setQuery(event.target.value)}
        />
      )}
      {shown.length === 0 ? (
        <p className="empty">{searching ? t("Nessun risultato.") : emptyText}</p>
      ) : (
        <ul className={listClassName}>{children(shown)}</ul>
      )}
    </>
  );
}
