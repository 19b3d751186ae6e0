// One DuckDB operation per process, as bench/run.sh times the others:
//   node bench/duckdb_op.cjs OP FILE [OUT]
// load-memory: read_csv into a table; save: that, then COPY to OUT; sort-number / sort-text: the
// table ordered by the amount or the name column into a new table; sort-save: the ordered table
// copied to OUT. Analysis ops (printing "seconds", the analysis after the read, and
// "end_to_end_seconds", read plus analysis): stats (SUMMARIZE), unique-values (the counts of the
// quantity column, GROUP BY) and pivot (PIVOT of the sum of amount by category and city).
// Threads: the cores this process may run on (THREADS).
const { DuckDBInstance } = require('@duckdb/node-api');

async function main() {
  const [op, file, out] = process.argv.slice(2);
  const quote = (s) => "'" + String(s).replace(/'/g, "''") + "'";
  const threads = process.env.THREADS || '1';
  const instance = await DuckDBInstance.create(':memory:', { threads });
  const db = await instance.connect();
  const start = process.hrtime.bigint();
  await db.run(`CREATE TABLE t AS SELECT * FROM read_csv(${quote(file)}, header = true)`);
  const read = process.hrtime.bigint();
  const analysis = {
    'stats': 'SUMMARIZE t',
    'unique-values': 'SELECT quantity, count(*) AS n FROM t GROUP BY quantity ORDER BY n DESC',
    'pivot': 'PIVOT t ON city USING sum(amount) GROUP BY category',
  }[op];
  if (analysis) {
    const reader = await db.runAndReadAll(analysis);
    const rows = reader.getRows().length;
    const done = process.hrtime.bigint();
    console.log(`seconds ${(Number(done - read) / 1e9).toFixed(3)}`);
    console.log(`end_to_end_seconds ${(Number(done - start) / 1e9).toFixed(3)}`);
    console.log(`results ${rows}`);
    return;
  }
  const ordered = { 'sort-number': 'amount', 'sort-text': 'name', 'sort-save': 'amount' }[op];
  if (ordered)
    await db.run(`CREATE TABLE s AS SELECT * FROM t ORDER BY ${ordered}`);
  if (op === 'save')
    await db.run(`COPY t TO ${quote(out)} (HEADER, DELIMITER ',')`);
  if (op === 'sort-save')
    await db.run(`COPY s TO ${quote(out)} (HEADER, DELIMITER ',')`);
}

main().catch((e) => {
  console.error(e.message || e);
  process.exit(1);
});
