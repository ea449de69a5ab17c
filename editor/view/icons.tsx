// Line icons for the toolbar, drawn here so they look the same whatever fonts the system has.
const PATHS = {
  alignLeft: "M3 5h14M3 9h9M3 13h14M3 17h9",
  alignCenter: "M3 5h14M5.5 9h9M3 13h14M5.5 17h9",
  alignRight: "M3 5h14M8 9h9M3 13h14M8 17h9",
  justify: "M3 5h14M3 9h14M3 13h14M3 17h14",
  link: "M8.5 11.5l3-3M7 9.5l-1.8 1.8a2.8 2.8 0 0 0 4 4L11 13.5M13 10.5l1.8-1.8a2.8 2.8 0 0 0-4-4L9 6.5",
  bookmark: "M6 3h8v14l-4-3.2L6 17z",
  clear: "M4 16h6M8 4h8M12 4l-4 12M4 4l12 12",
  strike: "M13.5 6c-.6-1-1.8-1.7-3.4-1.7-1.9 0-3.4 1-3.4 2.5 0 3.2 6.9 2.3 6.9 5.6 0 1.6-1.6 2.6-3.5 2.6-1.7 0-3-.7-3.7-1.9M3 10h14",
  orderedList: "M8.5 5h8.5M8.5 10h8.5M8.5 15h8.5M3 3.8l1.2-.6v3.6M2.9 9.3c.2-.5.7-.8 1.3-.8.7 0 1.2.4 1.2 1 0 .9-2.6 1.9-2.6 3h2.7",
} as const;

export function Icon({ name }: { name: keyof typeof PATHS }) {
  return (
    <svg className="icon" viewBox="0 0 20 20" width="16" height="16" aria-hidden="true" fill="none" stroke="currentColor" strokeWidth="1.6" strokeLinecap="round" strokeLinejoin="round">
      <path d={PATHS[name]} />
    </svg>
  );
}
